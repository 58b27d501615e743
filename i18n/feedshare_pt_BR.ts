<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>feedshare</name>
    <message id="COMPARTILHADO_POR"><source>COMPARTILHADO_POR</source><translation>Compartilhado por</translation></message>
    <message id="COMPARTILHOU"><source>COMPARTILHOU</source><translation>compartilhou</translation></message>
    <message id="UMA_FOTO"><source>UMA_FOTO</source><translation>uma foto</translation></message>
    <message id="UM_VIDEO"><source>UM_VIDEO</source><translation>um vídeo</translation></message>
    <message id="DO_APLICATIVO"><source>DO_APLICATIVO</source><translation>do aplicativo</translation></message>
    <message id="BAIXE_AGORA"><source>BAIXE_AGORA</source><translation>Baixe agora o</translation></message>
    <message id="RESULTA_DA_BUSCA_VAZIA"><source>RESULTA_DA_BUSCA_VAZIA</source><translation>Nenhum post encontrado para esta busca.</translation></message>
    <message id="COMPARTILHAR_PREVIA"><source>COMPARTILHAR_PREVIA</source><translation>Nada é publicado neste computador. Isto seria compartilhado:</translation></message>
    <message id="COMPARTILHAR_INDISPONIVEL"><source>COMPARTILHAR_INDISPONIVEL</source><translation>O compartilhamento não está disponível: o Facebook não está disponível neste aparelho.</translation></message>
    <message id="POST_SEGUINTE"><source>POST_SEGUINTE</source><translation>Próximo post</translation></message>
    <message id="POST_ANTERIOR"><source>POST_ANTERIOR</source><translation>Post anterior</translation></message>
</context>
</TS>
