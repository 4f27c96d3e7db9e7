<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Korvane</name>
    <message>
        <source>Korvane Poker</source>
        <translation>Korvane Poker</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Бет</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Рейз</translation>
    </message>
    <message>
        <source>Re-raise</source>
        <translation>Ререйз</translation>
    </message>
    <message>
        <source>Game Center is available in the TestFlight and App Store versions.</source>
        <translation>Game Center доступен только в версиях из TestFlight и App Store.</translation>
    </message>
</context>
</TS>
