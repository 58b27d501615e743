<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>home</name>
    <message id="ERRO_BUSCA1"><source>ERRO_BUSCA1</source><translation>The search's answer could not be read.</translation></message>
    <message id="ERRO_BUSCA2"><source>ERRO_BUSCA2</source><translation>The search brought no answer.</translation></message>
    <message id="MSG_VAZIA"><source>MSG_VAZIA</source><translation>No posts here yet.</translation></message>
    <message id="SEARCH_MIN_CHARS"><source>SEARCH_MIN_CHARS</source><translation>Type at least 3 characters to search.</translation></message>
    <message id="ERRO_CODIGO_1"><source>ERRO_CODIGO_1</source><translation>search failed - error code 1.</translation></message>
    <message id="ERRO_CODIGO_2"><source>ERRO_CODIGO_2</source><translation>search failed - error code 2.</translation></message>
    <message id="FALHA_CONEXAO"><source>FALHA_CONEXAO</source><translation>the connection failed.
please check your internet access.</translation></message>
    <message id="SEM_BLOGUEIRAS"><source>SEM_BLOGUEIRAS</source><translation>no bloggers registered.</translation></message>
    <message id="BUSCAR_BLOGUEIRA"><source>BUSCAR_BLOGUEIRA</source><translation>Search bloggers</translation></message>
    <message id="BOTAO_BUSCAR_BLOGUEIRA"><source>BOTAO_BUSCAR_BLOGUEIRA</source><translation>Search</translation></message>
    <message id="BOTAO_FAVORITAR"><source>BOTAO_FAVORITAR</source><translation>Mark blogger as favourite</translation></message>
    <message id="ABRIR_POST"><source>ABRIR_POST</source><translation>Open post</translation></message>
    <message id="FECHAR_TUTORIAL"><source>FECHAR_TUTORIAL</source><translation>Close tutorial</translation></message>
    <message id="ANUNCIO_SUBSTITUTO"><source>ANUNCIO_SUBSTITUTO</source><translation>Ad stand-in: no ad service on this machine</translation></message>
</context>
</TS>
