<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>registration</name>
    <message id="ERROR_PREENCHIMENTO1"><source>ERROR_PREENCHIMENTO1</source><translation>Please fill in correctly: </translation></message>
    <message id="ERROR_PREENCHIMENTO2"><source>ERROR_PREENCHIMENTO2</source><translation>.</translation></message>
    <message id="ERRO_NASC_INCORRETO"><source>ERRO_NASC_INCORRETO</source><translation>birth date</translation></message>
    <message id="ERRO_EMAIL_INCORRETO"><source>ERRO_EMAIL_INCORRETO</source><translation>e-mail</translation></message>
    <message id="ERRO_LOGIN_INCORRETO"><source>ERRO_LOGIN_INCORRETO</source><translation>name</translation></message>
    <message id="ERRO_SENHA_INCORRETO"><source>ERRO_SENHA_INCORRETO</source><translation>password</translation></message>
    <message id="ERRO_SENHAC_INCORRETO"><source>ERRO_SENHAC_INCORRETO</source><translation>password confirmation</translation></message>
    <message id="ERRO_SEXO_INCORRETO"><source>ERRO_SEXO_INCORRETO</source><translation>gender</translation></message>
    <message id="ERRO_SENHAS_IGUAIS"><source>ERRO_SENHAS_IGUAIS</source><translation>The password and its confirmation must be the same.</translation></message>
    <message id="ERRO_TERMOS"><source>ERRO_TERMOS</source><translation>To sign up, accept the terms of use.</translation></message>
    <message id="ERRO_DADOS1"><source>ERRO_DADOS1</source><translation>Could not finish - error code 1. Please try again.</translation></message>
    <message id="ERRO_DADOS2"><source>ERRO_DADOS2</source><translation>Could not finish - error code 2. Please try again.</translation></message>
    <message id="FORM_MSG_EDIT_ERROR"><source>FORM_MSG_EDIT_ERROR</source><translation>Could not load your profile.</translation></message>
    <message id="FORM_MSG_EDIT"><source>FORM_MSG_EDIT</source><translation>Your details were saved.</translation></message>
    <message id="FORM_MSG_CONCLUIDO_QV"><source>FORM_MSG_CONCLUIDO_QV</source><translation>You are signed up! Welcome to Quelvo.</translation></message>
    <message id="FORM_MSG_CONCLUIDO_VD"><source>FORM_MSG_CONCLUIDO_VD</source><translation>You are signed up! Welcome to Velisa Durvane's world.</translation></message>
    <message id="FORM_BOTAO_CADASTRO"><source>FORM_BOTAO_CADASTRO</source><translation>Sign up</translation></message>
    <message id="FORM_BOTAO_SALVAR"><source>FORM_BOTAO_SALVAR</source><translation>Save</translation></message>
    <message id="FORM_DATA"><source>FORM_DATA</source><translation>Birth date</translation></message>
    <message id="FORM_NOME"><source>FORM_NOME</source><translation>Name</translation></message>
    <message id="FORM_EMAIL"><source>FORM_EMAIL</source><translation>E-mail</translation></message>
    <message id="FORM_NASCIMENTO"><source>FORM_NASCIMENTO</source><translation>Birth date</translation></message>
    <message id="FORM_SENHA"><source>FORM_SENHA</source><translation>Password</translation></message>
    <message id="FORM_SENHA_CONFIRMA"><source>FORM_SENHA_CONFIRMA</source><translation>Confirm the password</translation></message>
    <message id="FORM_SEXO"><source>FORM_SEXO</source><translation>Gender</translation></message>
    <message id="FORM_FEMININO"><source>FORM_FEMININO</source><translation>Female</translation></message>
    <message id="FORM_MASCULINO"><source>FORM_MASCULINO</source><translation>Male</translation></message>
    <message id="FORM_TERMOS"><source>FORM_TERMOS</source><translation>I have read and accept the terms of use</translation></message>
    <message id="FORM_DATA_OK"><source>FORM_DATA_OK</source><translation>OK</translation></message>
    <message id="FORM_DATA_CANCELAR"><source>FORM_DATA_CANCELAR</source><translation>Cancel</translation></message>
    <message id="FORM_DIA"><source>FORM_DIA</source><translation>Day</translation></message>
    <message id="FORM_MES"><source>FORM_MES</source><translation>Month</translation></message>
    <message id="FORM_ANO"><source>FORM_ANO</source><translation>Year</translation></message>
    <message id="FORM_DATA_MAIS"><source>FORM_DATA_MAIS</source><translation>Up</translation></message>
    <message id="FORM_DATA_MENOS"><source>FORM_DATA_MENOS</source><translation>Down</translation></message>
</context>
</TS>
