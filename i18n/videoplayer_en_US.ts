<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>videoplayer</name>
    <message id="BOTAO_FECHAR_VIDEO">
        <source>BOTAO_FECHAR_VIDEO</source>
        <translation>Close the video</translation>
    </message>
</context>
</TS>
