<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq_AL">
<context>
    <name>qv::UndoWindow</name>
    <message>
        <source>Undo</source>
        <translation>Zhbëj</translation>
    </message>
</context>
<context>
    <name>qv::UserAction</name>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Diçka shkoi keq. Provoni përsëri.</translation>
    </message>
    <message>
        <source>The desktop keyring could not keep your sign-in. Make sure it is running and unlocked, then try again.</source>
        <translation>Mbajtësja e çelësave e desktopit nuk mundi ta ruante hyrjen tuaj. Sigurohuni që është në punë dhe e shkyçur, pastaj provoni përsëri.</translation>
    </message>
</context>
</TS>
