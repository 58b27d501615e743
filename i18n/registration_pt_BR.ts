<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>registration</name>
    <message id="ERROR_PREENCHIMENTO1"><source>ERROR_PREENCHIMENTO1</source><translation>Preencha corretamente os campos: </translation></message>
    <message id="ERROR_PREENCHIMENTO2"><source>ERROR_PREENCHIMENTO2</source><translation>.</translation></message>
    <message id="ERRO_NASC_INCORRETO"><source>ERRO_NASC_INCORRETO</source><translation>data de nascimento</translation></message>
    <message id="ERRO_EMAIL_INCORRETO"><source>ERRO_EMAIL_INCORRETO</source><translation>e-mail</translation></message>
    <message id="ERRO_LOGIN_INCORRETO"><source>ERRO_LOGIN_INCORRETO</source><translation>nome</translation></message>
    <message id="ERRO_SENHA_INCORRETO"><source>ERRO_SENHA_INCORRETO</source><translation>senha</translation></message>
    <message id="ERRO_SENHAC_INCORRETO"><source>ERRO_SENHAC_INCORRETO</source><translation>confirmação da senha</translation></message>
    <message id="ERRO_SEXO_INCORRETO"><source>ERRO_SEXO_INCORRETO</source><translation>sexo</translation></message>
    <message id="ERRO_SENHAS_IGUAIS"><source>ERRO_SENHAS_IGUAIS</source><translation>A senha e a confirmação precisam ser iguais.</translation></message>
    <message id="ERRO_TERMOS"><source>ERRO_TERMOS</source><translation>Para se cadastrar, aceite os termos de uso.</translation></message>
    <message id="ERRO_DADOS1"><source>ERRO_DADOS1</source><translation>Não foi possível concluir - erro código 1. Tente novamente.</translation></message>
    <message id="ERRO_DADOS2"><source>ERRO_DADOS2</source><translation>Não foi possível concluir - erro código 2. Tente novamente.</translation></message>
    <message id="FORM_MSG_EDIT_ERROR"><source>FORM_MSG_EDIT_ERROR</source><translation>Não foi possível carregar os dados do seu perfil.</translation></message>
    <message id="FORM_MSG_EDIT"><source>FORM_MSG_EDIT</source><translation>Seus dados foram salvos.</translation></message>
    <message id="FORM_MSG_CONCLUIDO_QV"><source>FORM_MSG_CONCLUIDO_QV</source><translation>Cadastro concluído! Boas-vindas ao Quelvo.</translation></message>
    <message id="FORM_MSG_CONCLUIDO_VD"><source>FORM_MSG_CONCLUIDO_VD</source><translation>Cadastro concluído! Boas-vindas ao mundo de Velisa Durvane.</translation></message>
    <message id="FORM_BOTAO_CADASTRO"><source>FORM_BOTAO_CADASTRO</source><translation>Cadastrar</translation></message>
    <message id="FORM_BOTAO_SALVAR"><source>FORM_BOTAO_SALVAR</source><translation>Salvar</translation></message>
    <message id="FORM_DATA"><source>FORM_DATA</source><translation>Data de nascimento</translation></message>
    <message id="FORM_NOME"><source>FORM_NOME</source><translation>Nome</translation></message>
    <message id="FORM_EMAIL"><source>FORM_EMAIL</source><translation>E-mail</translation></message>
    <message id="FORM_NASCIMENTO"><source>FORM_NASCIMENTO</source><translation>Nascimento</translation></message>
    <message id="FORM_SENHA"><source>FORM_SENHA</source><translation>Senha</translation></message>
    <message id="FORM_SENHA_CONFIRMA"><source>FORM_SENHA_CONFIRMA</source><translation>Confirme a senha</translation></message>
    <message id="FORM_SEXO"><source>FORM_SEXO</source><translation>Sexo</translation></message>
    <message id="FORM_FEMININO"><source>FORM_FEMININO</source><translation>Feminino</translation></message>
    <message id="FORM_MASCULINO"><source>FORM_MASCULINO</source><translation>Masculino</translation></message>
    <message id="FORM_TERMOS"><source>FORM_TERMOS</source><translation>Li e aceito os termos de uso</translation></message>
    <message id="FORM_DATA_OK"><source>FORM_DATA_OK</source><translation>OK</translation></message>
    <message id="FORM_DATA_CANCELAR"><source>FORM_DATA_CANCELAR</source><translation>Cancelar</translation></message>
    <message id="FORM_DIA"><source>FORM_DIA</source><translation>Dia</translation></message>
    <message id="FORM_MES"><source>FORM_MES</source><translation>Mês</translation></message>
    <message id="FORM_ANO"><source>FORM_ANO</source><translation>Ano</translation></message>
    <message id="FORM_DATA_MAIS"><source>FORM_DATA_MAIS</source><translation>Mais</translation></message>
    <message id="FORM_DATA_MENOS"><source>FORM_DATA_MENOS</source><translation>Menos</translation></message>
</context>
</TS>
