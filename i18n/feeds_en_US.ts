<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>feeds</name>
    <message id="BUSCA_COM_MAIS_QUE_3_CHARS"><source>BUSCA_COM_MAIS_QUE_3_CHARS</source><translation>Type more than 3 characters to search.</translation></message>
    <message id="FOTOS"><source>FOTOS</source><translation>Photos</translation></message>
    <message id="VIDEOS"><source>VIDEOS</source><translation>Videos</translation></message>
    <message id="BUSCAR"><source>BUSCAR</source><translation>Search</translation></message>
</context>
</TS>
