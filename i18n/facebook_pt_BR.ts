<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>facebook</name>
    <message id="FACEBOOK_INDISPONIVEL"><source>FACEBOOK_INDISPONIVEL</source><translation>O Facebook não está disponível neste aparelho.</translation></message>
    <message id="FACEBOOK_CONVITE_INDISPONIVEL"><source>FACEBOOK_CONVITE_INDISPONIVEL</source><translation>O convite de amigos pelo Facebook não está disponível neste aparelho: nenhum convite foi enviado.</translation></message>
</context>
</TS>
