<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>account</name>
    <message id="LOGIN_USUARIO"><source>LOGIN_USUARIO</source><translation>User name or e-mail</translation></message>
    <message id="LOGIN_SENHA"><source>LOGIN_SENHA</source><translation>Password</translation></message>
    <message id="LOGIN_ENTRAR"><source>LOGIN_ENTRAR</source><translation>Log in</translation></message>
    <message id="LOGIN_ESQUECI_SENHA"><source>LOGIN_ESQUECI_SENHA</source><translation>I forgot my password</translation></message>
    <message id="LOGIN_CADASTRAR"><source>LOGIN_CADASTRAR</source><translation>Create an account</translation></message>
    <message id="LOGIN_FACEBOOK"><source>LOGIN_FACEBOOK</source><translation>Log in with Facebook</translation></message>
    <message id="LOGIN_OU"><source>LOGIN_OU</source><translation>or</translation></message>
    <message id="LOGIN_FIELD_VAZIO"><source>LOGIN_FIELD_VAZIO</source><translation>Please enter your user name and password.</translation></message>
    <message id="PASSWORD_FIELD_VAZIO"><source>PASSWORD_FIELD_VAZIO</source><translation>Please enter your password.</translation></message>
    <message id="UNABLE_TO_LOGIN1"><source>UNABLE_TO_LOGIN1</source><translation>We could not log you in - error code 1. Please try again.</translation></message>
    <message id="UNABLE_TO_LOGIN2"><source>UNABLE_TO_LOGIN2</source><translation>We could not log you in - error code 2. Please try again.</translation></message>
    <message id="FORM_ERROR_INTERNET"><source>FORM_ERROR_INTERNET</source><translation>The connection failed. Please check your internet access.</translation></message>
    <message id="RECUPERAR_TEXTO"><source>RECUPERAR_TEXTO</source><translation>Forgot your password? Enter your account's e-mail address and we will send you the steps to create a new one.</translation></message>
    <message id="RECUPERAR_EMAIL"><source>RECUPERAR_EMAIL</source><translation>E-mail</translation></message>
    <message id="RECUPERAR_ENVIAR"><source>RECUPERAR_ENVIAR</source><translation>Send</translation></message>
    <message id="TELA_ESQUECI_EMAIL_VAZIO"><source>TELA_ESQUECI_EMAIL_VAZIO</source><translation>Please enter your e-mail address.</translation></message>
    <message id="TELA_ESQUECI_EMAIL_INVALIDO"><source>TELA_ESQUECI_EMAIL_INVALIDO</source><translation>That e-mail address is not valid.</translation></message>
    <message id="ERRO_SENHA1"><source>ERRO_SENHA1</source><translation>We could not recover your password - error code 1. Please try again.</translation></message>
    <message id="ERRO_SENHA2"><source>ERRO_SENHA2</source><translation>We could not recover your password - error code 2. Please try again.</translation></message>
    <message id="TELA_ESQUECI_FALHA_INTERNET"><source>TELA_ESQUECI_FALHA_INTERNET</source><translation>The connection failed. Please check your internet access.</translation></message>
    <message id="SOBRE_QUELVO_PARAGRAFO_1"><source>SOBRE_QUELVO_PARAGRAFO_1</source><translation>Quelvo brings together Brazil's favourite fashion and lifestyle bloggers. Follow each one's looks of the day, videos and tips, all in one place.</translation></message>
    <message id="SOBRE_QUELVO_PARAGRAFO_2"><source>SOBRE_QUELVO_PARAGRAFO_2</source><translation>Like, comment on and save the posts you love most, follow your favourite bloggers and share what is new with your friends.</translation></message>
    <message id="SOBRE_VELISA_PARAGRAFO_1"><source>SOBRE_VELISA_PARAGRAFO_1</source><translation>Velisa Durvane has written about fashion, beauty and travel since she was eighteen, and is now one of the country's best-known voices on style.</translation></message>
    <message id="SOBRE_VELISA_PARAGRAFO_2"><source>SOBRE_VELISA_PARAGRAFO_2</source><translation>In this app you find Velisa's looks, videos and behind-the-scenes moments first.</translation></message>
    <message id="SOBRE_BADGE_GOOGLE"><source>SOBRE_BADGE_GOOGLE</source><translation>GET IT ON</translation></message>
    <message id="SOBRE_BADGE_APPLE"><source>SOBRE_BADGE_APPLE</source><translation>Download on the</translation></message>
</context>
</TS>
