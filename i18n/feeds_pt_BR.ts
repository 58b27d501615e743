<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>feeds</name>
    <message id="BUSCA_COM_MAIS_QUE_3_CHARS"><source>BUSCA_COM_MAIS_QUE_3_CHARS</source><translation>Digite mais de 3 caracteres para buscar.</translation></message>
    <message id="FOTOS"><source>FOTOS</source><translation>Fotos</translation></message>
    <message id="VIDEOS"><source>VIDEOS</source><translation>Vídeos</translation></message>
    <message id="BUSCAR"><source>BUSCAR</source><translation>Buscar</translation></message>
</context>
</TS>
