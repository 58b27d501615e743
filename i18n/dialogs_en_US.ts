<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>dialogs</name>
    <message id="ALERT_CONEXAO_CAIU_QUELVO"><source>ALERT_CONEXAO_CAIU_QUELVO</source><translation>We could not reach the server. Check your internet connection and try again.</translation></message>
    <message id="DENUNCIA_MOTIVO"><source>DENUNCIA_MOTIVO</source><translation>Please tell us why you are reporting this.</translation></message>
    <message id="ALERT_OK"><source>ALERT_OK</source><translation>OK</translation></message>
    <message id="ALERT_SIM"><source>ALERT_SIM</source><translation>Yes</translation></message>
    <message id="ALERT_NAO"><source>ALERT_NAO</source><translation>No</translation></message>
    <message id="ALERT_FECHAR"><source>ALERT_FECHAR</source><translation>Close</translation></message>
    <message id="ALERT_CANCELAR"><source>ALERT_CANCELAR</source><translation>Cancel</translation></message>
    <message id="ALERT_ENVIAR"><source>ALERT_ENVIAR</source><translation>Send</translation></message>
    <message id="ALERT_TIRAR_FOTO"><source>ALERT_TIRAR_FOTO</source><translation>Take a photo</translation></message>
    <message id="ALERT_ESCOLHER_FOTO"><source>ALERT_ESCOLHER_FOTO</source><translation>Choose from the gallery</translation></message>
    <message id="ALERT_DENUNCIA_TITULO"><source>ALERT_DENUNCIA_TITULO</source><translation>Report comment</translation></message>
    <message id="ALERT_DENUNCIA_DICA"><source>ALERT_DENUNCIA_DICA</source><translation>Why shouldn't this comment be here?</translation></message>
    <message id="ALERT_TENTAR_NOVAMENTE"><source>ALERT_TENTAR_NOVAMENTE</source><translation>Try again</translation></message>
</context>
</TS>
