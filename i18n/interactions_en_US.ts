<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>interactions</name>
    <message id="CURTIR"><source>CURTIR</source><translation>Like</translation></message>
    <message id="COMENTAR"><source>COMENTAR</source><translation>Comment</translation></message>
    <message id="SALVAR"><source>SALVAR</source><translation>Save</translation></message>
    <message id="VER_POST"><source>VER_POST</source><translation>See post</translation></message>
    <message id="BOTAO_VER_FOTOS"><source>BOTAO_VER_FOTOS</source><translation>See photos</translation></message>
    <message id="BOTAO_VER_VIDEOS"><source>BOTAO_VER_VIDEOS</source><translation>See videos</translation></message>
    <message id="BOTAO_COMPARTILHAR"><source>BOTAO_COMPARTILHAR</source><translation>Share</translation></message>
    <message id="TITULO_COMENTARIOS"><source>TITULO_COMENTARIOS</source><translation>Comments</translation></message>
    <message id="TITULO_POST"><source>TITULO_POST</source><translation>Post</translation></message>
    <message id="POR"><source>POR</source><translation>by</translation></message>
</context>
</TS>
