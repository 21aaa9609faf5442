<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
        <translation>Impossibile inizializzare GStreamer</translation>
    </message>
    <message>
        <source>Cannot initialize GStreamer. Camera functions won't work.</source>
        <translation>Impossibile inizializzare GStreamer. Le funzioni della telecamera non funzioneranno.</translation>
    </message>
    <message>
        <source>Cannot find qmlglsink</source>
        <translation>Impossibile trovare qmlglsink</translation>
    </message>
    <message>
        <source>Cannot find the qmlglsink GStreamer plugin. Camera viewer won't work.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
