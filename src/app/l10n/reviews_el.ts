<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>AddReviewSheet</name>
    <message>
        <source>Add a review</source>
        <translation>Προσθήκη κριτικής</translation>
    </message>
    <message>
        <source>Share feedback from a client visit</source>
        <translation>Καταχωρήστε σχόλια από επίσκεψη πελάτη</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Βαθμολογία</translation>
    </message>
    <message>
        <source>Customer name</source>
        <translation>Όνομα πελάτη</translation>
    </message>
    <message>
        <source>e.g. first name and last initial</source>
        <translation>π.χ. όνομα και αρχικό επωνύμου</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Προαιρετικά</translation>
    </message>
    <message>
        <source>Visible on site</source>
        <translation>Ορατή στο site</translation>
    </message>
    <message>
        <source>Add review</source>
        <translation>Προσθήκη κριτικής</translation>
    </message>
</context>
<context>
    <name>ReviewActions</name>
    <message>
        <source>Review deleted</source>
        <translation>Η κριτική διαγράφηκε</translation>
    </message>
</context>
<context>
    <name>ReviewCard</name>
    <message>
        <source>Hidden</source>
        <translation>Κρυφή</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Απόκρυψη</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Εμφάνιση</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
</context>
<context>
    <name>ReviewsScreen</name>
    <message>
        <source>Reviews</source>
        <translation>Κριτικές</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>No reviews yet</source>
        <translation>Δεν υπάρχουν κριτικές ακόμη</translation>
    </message>
    <message>
        <source>Add review</source>
        <translation>Προσθήκη κριτικής</translation>
    </message>
</context>
<context>
    <name>qv::ReviewsController</name>
    <message>
        <source> review</source>
        <translation> κριτική</translation>
    </message>
    <message>
        <source> reviews</source>
        <translation> κριτικές</translation>
    </message>
    <message>
        <source>Review added</source>
        <translation>Η κριτική προστέθηκε</translation>
    </message>
</context>
</TS>
