<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>facebook</name>
    <message id="FACEBOOK_INDISPONIVEL"><source>FACEBOOK_INDISPONIVEL</source><translation>Facebook is not available on this device.</translation></message>
    <message id="FACEBOOK_CONVITE_INDISPONIVEL"><source>FACEBOOK_CONVITE_INDISPONIVEL</source><translation>Inviting friends through Facebook is not available on this device: no invitation was sent.</translation></message>
</context>
</TS>
