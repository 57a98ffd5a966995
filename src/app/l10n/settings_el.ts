<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>LanguagePickerSheet</name>
    <message>
        <source>Choose language</source>
        <translation>Επιλέξτε γλώσσα</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Αγγλικά</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Ελληνικά</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Αλβανικά</translation>
    </message>
</context>
</TS>
