<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="en">
<context>
    <name>ShareSheet</name>
    <message>
        <source>Share</source>
        <translation>Κοινοποίηση</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Save to Downloads</source>
        <translation>Αποθήκευση στις Λήψεις</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Εμφάνιση στον φάκελο</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Copied to the clipboard</source>
        <translation>Αντιγράφηκε στο πρόχειρο</translation>
    </message>
    <message>
        <source>The Downloads folder could not be opened.</source>
        <translation>Δεν ήταν δυνατό να ανοίξει ο φάκελος Λήψεις.</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Δεν ήταν δυνατό να αποθηκευτεί το αρχείο.</translation>
    </message>
    <message>
        <source>Saved to Downloads as %1</source>
        <translation>Αποθηκεύτηκε στις Λήψεις ως %1</translation>
    </message>
    <message>
        <source>Saved to Downloads</source>
        <translation>Αποθηκεύτηκε στις Λήψεις</translation>
    </message>
</context>
</TS>
