<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq_AL">
<context>
    <name>AddReviewSheet</name>
    <message>
        <source>Add a review</source>
        <translation>Shto një vlerësim</translation>
    </message>
    <message>
        <source>Share feedback from a client visit</source>
        <translation>Regjistroni komentet nga vizita e klientit</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Customer name</source>
        <translation>Emri i klientit</translation>
    </message>
    <message>
        <source>e.g. first name and last initial</source>
        <translation>p.sh. emri dhe inicialja e mbiemrit</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komenti</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opsional</translation>
    </message>
    <message>
        <source>Visible on site</source>
        <translation>I dukshëm në faqe</translation>
    </message>
    <message>
        <source>Add review</source>
        <translation>Shto vlerësim</translation>
    </message>
</context>
<context>
    <name>ReviewActions</name>
    <message>
        <source>Review deleted</source>
        <translation>Vlerësimi u fshi</translation>
    </message>
</context>
<context>
    <name>ReviewCard</name>
    <message>
        <source>Hidden</source>
        <translation>I fshehur</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Fshih</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Shfaq</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Fshi</translation>
    </message>
</context>
<context>
    <name>ReviewsScreen</name>
    <message>
        <source>Reviews</source>
        <translation>Vlerësimet</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Provo përsëri</translation>
    </message>
    <message>
        <source>No reviews yet</source>
        <translation>Ende pa vlerësime</translation>
    </message>
    <message>
        <source>Add review</source>
        <translation>Shto vlerësim</translation>
    </message>
</context>
<context>
    <name>qv::ReviewsController</name>
    <message>
        <source> review</source>
        <translation> vlerësim</translation>
    </message>
    <message>
        <source> reviews</source>
        <translation> vlerësime</translation>
    </message>
    <message>
        <source>Review added</source>
        <translation>Vlerësimi u shtua</translation>
    </message>
</context>
</TS>
