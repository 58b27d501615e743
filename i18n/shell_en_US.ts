<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>shell</name>
    <message id="POPUP_SAIR">
        <source>POPUP_SAIR</source>
        <translation>Do you want to leave the app?</translation>
    </message>
    <message id="BOTAO_MENU">
        <source>BOTAO_MENU</source>
        <translation>Menu</translation>
    </message>
    <message id="BOTAO_VOLTAR">
        <source>BOTAO_VOLTAR</source>
        <translation>Back</translation>
    </message>
    <message id="TITULO_HOME">
        <source>TITULO_HOME</source>
        <translation>Home</translation>
    </message>
    <message id="TITULO_TUTORIAL">
        <source>TITULO_TUTORIAL</source>
        <translation>Welcome</translation>
    </message>
    <message id="TITULO_FOTOS">
        <source>TITULO_FOTOS</source>
        <translation>Photos</translation>
    </message>
    <message id="TELA_EM_BREVE">
        <source>TELA_EM_BREVE</source>
        <translation>Coming soon</translation>
    </message>
</context>
</TS>
