<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>orvane::client::InterimLoginDialog</name>
    <message>
        <source>Connection name: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::client::OrvaneApplication</name>
    <message>
        <source>Cannot initialize GStreamer</source>
        <translation>Nelze inicializovat GStreamer</translation>
    </message>
    <message>
        <source>Cannot initialize GStreamer. Camera functions won't work.</source>
        <translation>Nelze inicializovat GStreamer. Funkce kamery nebudou fungovat.</translation>
    </message>
    <message>
        <source>Cannot find qmlglsink</source>
        <translation>Nelze najít qmlglsink</translation>
    </message>
    <message>
        <source>Cannot find the qmlglsink GStreamer plugin. Camera viewer won't work.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
