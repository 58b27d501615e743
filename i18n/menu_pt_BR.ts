<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>menu</name>
    <message id="MENU_BUTTON_HOME_VELISA"><source>MENU_BUTTON_HOME_VELISA</source><translation>Início</translation></message>
    <message id="MENU_BUTTON_1"><source>MENU_BUTTON_1</source><translation>Idioma</translation></message>
    <message id="MBTN1_SUB_BUTTON_1"><source>MBTN1_SUB_BUTTON_1</source><translation>Português</translation></message>
    <message id="MBTN1_SUB_BUTTON_2"><source>MBTN1_SUB_BUTTON_2</source><translation>English</translation></message>
    <message id="MENU_BUTTON_11"><source>MENU_BUTTON_11</source><translation>Início</translation></message>
    <message id="MENU_BUTTON_2"><source>MENU_BUTTON_2</source><translation>Meu perfil</translation></message>
    <message id="MENU_BUTTON_4"><source>MENU_BUTTON_4</source><translation>Convidar amigos</translation></message>
    <message id="MENU_BUTTON_3"><source>MENU_BUTTON_3</source><translation>Looks</translation></message>
    <message id="MENU_BUTTON_5"><source>MENU_BUTTON_5</source><translation>Vídeos</translation></message>
    <message id="MENU_BUTTON_10"><source>MENU_BUTTON_10</source><translation>Blogueiras</translation></message>
    <message id="MENU_BUTTON_6"><source>MENU_BUTTON_6</source><translation>Tutorial</translation></message>
    <message id="MENU_BUTTON_7"><source>MENU_BUTTON_7</source><translation>Sobre a Velisa</translation></message>
    <message id="MENU_BUTTON_8"><source>MENU_BUTTON_8</source><translation>Sobre o Quelvo</translation></message>
    <message id="MENU_BUTTON_9a"><source>MENU_BUTTON_9a</source><translation>Sair da conta</translation></message>
    <message id="MENU_BUTTON_9b"><source>MENU_BUTTON_9b</source><translation>Entrar</translation></message>
    <message id="SAIR"><source>SAIR</source><translation>Sair</translation></message>
    <message id="TITULO_VIDEOS"><source>TITULO_VIDEOS</source><translation>Vídeos</translation></message>
    <message id="TITULO_BLOGUEIRAS"><source>TITULO_BLOGUEIRAS</source><translation>Blogueiras</translation></message>
    <message id="TITULO_SOBRE"><source>TITULO_SOBRE</source><translation>Sobre o Quelvo</translation></message>
    <message id="TITULO_SOBRE_VELISA"><source>TITULO_SOBRE_VELISA</source><translation>Sobre a Velisa</translation></message>
</context>
</TS>
