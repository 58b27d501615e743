<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>dialogs</name>
    <message id="ALERT_CONEXAO_CAIU_QUELVO"><source>ALERT_CONEXAO_CAIU_QUELVO</source><translation>Não conseguimos falar com o servidor. Verifique sua conexão com a internet e tente de novo.</translation></message>
    <message id="DENUNCIA_MOTIVO"><source>DENUNCIA_MOTIVO</source><translation>Conte para nós o motivo da denúncia.</translation></message>
    <message id="ALERT_OK"><source>ALERT_OK</source><translation>OK</translation></message>
    <message id="ALERT_SIM"><source>ALERT_SIM</source><translation>Sim</translation></message>
    <message id="ALERT_NAO"><source>ALERT_NAO</source><translation>Não</translation></message>
    <message id="ALERT_FECHAR"><source>ALERT_FECHAR</source><translation>Fechar</translation></message>
    <message id="ALERT_CANCELAR"><source>ALERT_CANCELAR</source><translation>Cancelar</translation></message>
    <message id="ALERT_ENVIAR"><source>ALERT_ENVIAR</source><translation>Enviar</translation></message>
    <message id="ALERT_TIRAR_FOTO"><source>ALERT_TIRAR_FOTO</source><translation>Tirar uma foto</translation></message>
    <message id="ALERT_ESCOLHER_FOTO"><source>ALERT_ESCOLHER_FOTO</source><translation>Escolher da galeria</translation></message>
    <message id="ALERT_DENUNCIA_TITULO"><source>ALERT_DENUNCIA_TITULO</source><translation>Denunciar comentário</translation></message>
    <message id="ALERT_DENUNCIA_DICA"><source>ALERT_DENUNCIA_DICA</source><translation>Por que este comentário não deveria estar aqui?</translation></message>
    <message id="ALERT_TENTAR_NOVAMENTE"><source>ALERT_TENTAR_NOVAMENTE</source><translation>Tentar novamente</translation></message>
</context>
</TS>
