<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>app</name>
    <message id="APP_NAME">
        <source>APP_NAME</source>
        <translation>Quelvo</translation>
    </message>
</context>
</TS>
