<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>shell</name>
    <message id="POPUP_SAIR">
        <source>POPUP_SAIR</source>
        <translation>Deseja sair do aplicativo?</translation>
    </message>
    <message id="BOTAO_MENU">
        <source>BOTAO_MENU</source>
        <translation>Menu</translation>
    </message>
    <message id="BOTAO_VOLTAR">
        <source>BOTAO_VOLTAR</source>
        <translation>Voltar</translation>
    </message>
    <message id="TITULO_HOME">
        <source>TITULO_HOME</source>
        <translation>Início</translation>
    </message>
    <message id="TITULO_TUTORIAL">
        <source>TITULO_TUTORIAL</source>
        <translation>Boas-vindas</translation>
    </message>
    <message id="TITULO_FOTOS">
        <source>TITULO_FOTOS</source>
        <translation>Fotos</translation>
    </message>
    <message id="TELA_EM_BREVE">
        <source>TELA_EM_BREVE</source>
        <translation>Em breve por aqui</translation>
    </message>
</context>
</TS>
