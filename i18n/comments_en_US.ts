<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>comments</name>
    <message id="COMENTARIOS_DICA"><source>COMENTARIOS_DICA</source><translation>Write a comment</translation></message>
    <message id="COMENTARIOS_ENVIAR"><source>COMENTARIOS_ENVIAR</source><translation>Send</translation></message>
    <message id="COMENTARIOS_VAZIO"><source>COMENTARIOS_VAZIO</source><translation>No comments yet. Be the first to comment!</translation></message>
    <message id="COMENTARIOS_RESPONDER_DICA"><source>COMENTARIOS_RESPONDER_DICA</source><translation>Reply</translation></message>
    <message id="COMENTARIOS_RESPOSTAS"><source>COMENTARIOS_RESPOSTAS</source><translation>replies</translation></message>
    <message id="COMENTARIOS_CURTIR"><source>COMENTARIOS_CURTIR</source><translation>Like comment</translation></message>
    <message id="COMENTARIOS_DENUNCIAR"><source>COMENTARIOS_DENUNCIAR</source><translation>Report</translation></message>
    <message id="COMENTARIO_NAO_ENVIADO"><source>COMENTARIO_NAO_ENVIADO</source><translation>Your comment could not be sent. Please try again.</translation></message>
    <message id="RESPOSTA_NAO_ENVIADA"><source>RESPOSTA_NAO_ENVIADA</source><translation>Your reply could not be sent. Please try again.</translation></message>
    <message id="DENUNCIA_SUCESSO"><source>DENUNCIA_SUCESSO</source><translation>We received your report. Thank you!</translation></message>
    <message id="DENUNCIA_ERRO"><source>DENUNCIA_ERRO</source><translation>Your report could not be sent.</translation></message>
</context>
</TS>
