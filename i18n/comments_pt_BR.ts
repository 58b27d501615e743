<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>comments</name>
    <message id="COMENTARIOS_DICA"><source>COMENTARIOS_DICA</source><translation>Escreva um comentário</translation></message>
    <message id="COMENTARIOS_ENVIAR"><source>COMENTARIOS_ENVIAR</source><translation>Enviar</translation></message>
    <message id="COMENTARIOS_VAZIO"><source>COMENTARIOS_VAZIO</source><translation>Ainda não há comentários. Seja a primeira a comentar!</translation></message>
    <message id="COMENTARIOS_RESPONDER_DICA"><source>COMENTARIOS_RESPONDER_DICA</source><translation>Responder</translation></message>
    <message id="COMENTARIOS_RESPOSTAS"><source>COMENTARIOS_RESPOSTAS</source><translation>respostas</translation></message>
    <message id="COMENTARIOS_CURTIR"><source>COMENTARIOS_CURTIR</source><translation>Curtir comentário</translation></message>
    <message id="COMENTARIOS_DENUNCIAR"><source>COMENTARIOS_DENUNCIAR</source><translation>Denunciar</translation></message>
    <message id="COMENTARIO_NAO_ENVIADO"><source>COMENTARIO_NAO_ENVIADO</source><translation>Não foi possível enviar o seu comentário. Tente de novo.</translation></message>
    <message id="RESPOSTA_NAO_ENVIADA"><source>RESPOSTA_NAO_ENVIADA</source><translation>Não foi possível enviar a sua resposta. Tente de novo.</translation></message>
    <message id="DENUNCIA_SUCESSO"><source>DENUNCIA_SUCESSO</source><translation>Recebemos a sua denúncia. Obrigado!</translation></message>
    <message id="DENUNCIA_ERRO"><source>DENUNCIA_ERRO</source><translation>Não foi possível enviar a sua denúncia.</translation></message>
</context>
</TS>
