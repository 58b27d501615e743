<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>logingate</name>
    <message id="CADASTRAR_MENSAGEM"><source>CADASTRAR_MENSAGEM</source><translation>Log in to continue</translation></message>
    <message id="CADASTRAR_DETALHE"><source>CADASTRAR_DETALHE</source><translation>Liking, commenting, saving and sharing need a Quelvo account.</translation></message>
    <message id="CADASTRAR_ENTRAR"><source>CADASTRAR_ENTRAR</source><translation>Log in</translation></message>
    <message id="CADASTRAR_CADASTRAR"><source>CADASTRAR_CADASTRAR</source><translation>Create an account</translation></message>
    <message id="CADASTRAR_FACEBOOK"><source>CADASTRAR_FACEBOOK</source><translation>Log in with Facebook</translation></message>
    <message id="TITULO_LOGIN"><source>TITULO_LOGIN</source><translation>Log in</translation></message>
    <message id="TITULO_CADASTRO"><source>TITULO_CADASTRO</source><translation>Sign up</translation></message>
</context>
</TS>
