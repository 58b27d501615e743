<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>videoplayer</name>
    <message id="BOTAO_FECHAR_VIDEO">
        <source>BOTAO_FECHAR_VIDEO</source>
        <translation>Fechar o vídeo</translation>
    </message>
</context>
</TS>
