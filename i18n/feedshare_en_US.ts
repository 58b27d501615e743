<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>feedshare</name>
    <message id="COMPARTILHADO_POR"><source>COMPARTILHADO_POR</source><translation>Shared by</translation></message>
    <message id="COMPARTILHOU"><source>COMPARTILHOU</source><translation>shared</translation></message>
    <message id="UMA_FOTO"><source>UMA_FOTO</source><translation>a photo</translation></message>
    <message id="UM_VIDEO"><source>UM_VIDEO</source><translation>a video</translation></message>
    <message id="DO_APLICATIVO"><source>DO_APLICATIVO</source><translation>from the app</translation></message>
    <message id="BAIXE_AGORA"><source>BAIXE_AGORA</source><translation>Get it now:</translation></message>
    <message id="RESULTA_DA_BUSCA_VAZIA"><source>RESULTA_DA_BUSCA_VAZIA</source><translation>No post was found for this search.</translation></message>
    <message id="COMPARTILHAR_PREVIA"><source>COMPARTILHAR_PREVIA</source><translation>Nothing is posted on this computer. This is what would be shared:</translation></message>
    <message id="COMPARTILHAR_INDISPONIVEL"><source>COMPARTILHAR_INDISPONIVEL</source><translation>Sharing is not available: Facebook is not available on this device.</translation></message>
    <message id="POST_SEGUINTE"><source>POST_SEGUINTE</source><translation>Next post</translation></message>
    <message id="POST_ANTERIOR"><source>POST_ANTERIOR</source><translation>Previous post</translation></message>
</context>
</TS>
