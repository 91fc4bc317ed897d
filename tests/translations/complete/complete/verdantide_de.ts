<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Sample</name>
    <message>
        <source>Kept text</source>
        <translation>Behaltener Text</translation>
    </message>
    <message>
        <source>Fresh; text</source>
        <translation>Neuer; Text</translation>
    </message>
</context>
</TS>
