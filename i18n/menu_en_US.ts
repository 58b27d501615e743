<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>menu</name>
    <message id="MENU_BUTTON_HOME_VELISA"><source>MENU_BUTTON_HOME_VELISA</source><translation>Home</translation></message>
    <message id="MENU_BUTTON_1"><source>MENU_BUTTON_1</source><translation>Language</translation></message>
    <message id="MBTN1_SUB_BUTTON_1"><source>MBTN1_SUB_BUTTON_1</source><translation>Português</translation></message>
    <message id="MBTN1_SUB_BUTTON_2"><source>MBTN1_SUB_BUTTON_2</source><translation>English</translation></message>
    <message id="MENU_BUTTON_11"><source>MENU_BUTTON_11</source><translation>Home</translation></message>
    <message id="MENU_BUTTON_2"><source>MENU_BUTTON_2</source><translation>My profile</translation></message>
    <message id="MENU_BUTTON_4"><source>MENU_BUTTON_4</source><translation>Invite friends</translation></message>
    <message id="MENU_BUTTON_3"><source>MENU_BUTTON_3</source><translation>Looks</translation></message>
    <message id="MENU_BUTTON_5"><source>MENU_BUTTON_5</source><translation>Videos</translation></message>
    <message id="MENU_BUTTON_10"><source>MENU_BUTTON_10</source><translation>Bloggers</translation></message>
    <message id="MENU_BUTTON_6"><source>MENU_BUTTON_6</source><translation>Tutorial</translation></message>
    <message id="MENU_BUTTON_7"><source>MENU_BUTTON_7</source><translation>About Velisa</translation></message>
    <message id="MENU_BUTTON_8"><source>MENU_BUTTON_8</source><translation>About Quelvo</translation></message>
    <message id="MENU_BUTTON_9a"><source>MENU_BUTTON_9a</source><translation>Log out</translation></message>
    <message id="MENU_BUTTON_9b"><source>MENU_BUTTON_9b</source><translation>Log in</translation></message>
    <message id="SAIR"><source>SAIR</source><translation>Exit</translation></message>
    <message id="TITULO_VIDEOS"><source>TITULO_VIDEOS</source><translation>Videos</translation></message>
    <message id="TITULO_BLOGUEIRAS"><source>TITULO_BLOGUEIRAS</source><translation>Bloggers</translation></message>
    <message id="TITULO_SOBRE"><source>TITULO_SOBRE</source><translation>About Quelvo</translation></message>
    <message id="TITULO_SOBRE_VELISA"><source>TITULO_SOBRE_VELISA</source><translation>About Velisa</translation></message>
</context>
</TS>
