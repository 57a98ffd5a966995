<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq_AL">
<context>
    <name>LoginScreen</name>
    <message>
        <source>Orv · Salon owner app</source>
        <translation>Orv · Aplikacioni i pronarit të salonit</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Hyr</translation>
    </message>
    <message>
        <source>Sign in to manage your salon</source>
        <translation>Hyni për të menaxhuar salonin tuaj</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Fjalëkalimi</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Shfaq fjalëkalimin</translation>
    </message>
</context>
<context>
    <name>SalonSelectScreen</name>
    <message>
        <source>Welcome back</source>
        <translation>Mirë se vini</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Pronari</translation>
    </message>
    <message>
        <source>Pick the location you are working at</source>
        <translation>Zgjidhni lokacionin ku po punoni</translation>
    </message>
    <message>
        <source>Could not load branches</source>
        <translation>Ngarkimi i degëve dështoi</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Provo përsëri</translation>
    </message>
    <message>
        <source>No branches available</source>
        <translation>Nuk ka degë të disponueshme</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Dil</translation>
    </message>
</context>
<context>
    <name>qv::AuthSessionNotifier</name>
    <message>
        <source>Login succeeded but no token was returned.</source>
        <translation>Hyrja pati sukses, por nuk u kthye asnjë çelës hyrjeje.</translation>
    </message>
</context>
</TS>
