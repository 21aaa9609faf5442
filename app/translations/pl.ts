<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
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
        <translation>Nie można zainicjować GStreamera</translation>
    </message>
    <message>
        <source>Cannot initialize GStreamer. Camera functions won't work.</source>
        <translation>Nie można zainicjować GStreamera. Funkcje kamery nie będą działać.</translation>
    </message>
    <message>
        <source>Cannot find qmlglsink</source>
        <translation>Nie można znaleźć qmlglsink</translation>
    </message>
    <message>
        <source>Cannot find the qmlglsink GStreamer plugin. Camera viewer won't work.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
