<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>interactions</name>
    <message id="CURTIR"><source>CURTIR</source><translation>Curtir</translation></message>
    <message id="COMENTAR"><source>COMENTAR</source><translation>Comentar</translation></message>
    <message id="SALVAR"><source>SALVAR</source><translation>Salvar</translation></message>
    <message id="VER_POST"><source>VER_POST</source><translation>Ver post</translation></message>
    <message id="BOTAO_VER_FOTOS"><source>BOTAO_VER_FOTOS</source><translation>Ver fotos</translation></message>
    <message id="BOTAO_VER_VIDEOS"><source>BOTAO_VER_VIDEOS</source><translation>Ver vídeos</translation></message>
    <message id="BOTAO_COMPARTILHAR"><source>BOTAO_COMPARTILHAR</source><translation>Compartilhar</translation></message>
    <message id="TITULO_COMENTARIOS"><source>TITULO_COMENTARIOS</source><translation>Comentários</translation></message>
    <message id="TITULO_POST"><source>TITULO_POST</source><translation>Post</translation></message>
    <message id="POR"><source>POR</source><translation>por</translation></message>
</context>
</TS>
