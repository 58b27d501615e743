<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>logingate</name>
    <message id="CADASTRAR_MENSAGEM"><source>CADASTRAR_MENSAGEM</source><translation>Entre para continuar</translation></message>
    <message id="CADASTRAR_DETALHE"><source>CADASTRAR_DETALHE</source><translation>Curtir, comentar, salvar e compartilhar precisam de uma conta Quelvo.</translation></message>
    <message id="CADASTRAR_ENTRAR"><source>CADASTRAR_ENTRAR</source><translation>Entrar</translation></message>
    <message id="CADASTRAR_CADASTRAR"><source>CADASTRAR_CADASTRAR</source><translation>Criar uma conta</translation></message>
    <message id="CADASTRAR_FACEBOOK"><source>CADASTRAR_FACEBOOK</source><translation>Entrar com Facebook</translation></message>
    <message id="TITULO_LOGIN"><source>TITULO_LOGIN</source><translation>Entrar</translation></message>
    <message id="TITULO_CADASTRO"><source>TITULO_CADASTRO</source><translation>Cadastro</translation></message>
</context>
</TS>
