<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>account</name>
    <message id="LOGIN_USUARIO"><source>LOGIN_USUARIO</source><translation>Usuário ou e-mail</translation></message>
    <message id="LOGIN_SENHA"><source>LOGIN_SENHA</source><translation>Senha</translation></message>
    <message id="LOGIN_ENTRAR"><source>LOGIN_ENTRAR</source><translation>Entrar</translation></message>
    <message id="LOGIN_ESQUECI_SENHA"><source>LOGIN_ESQUECI_SENHA</source><translation>Esqueci minha senha</translation></message>
    <message id="LOGIN_CADASTRAR"><source>LOGIN_CADASTRAR</source><translation>Criar uma conta</translation></message>
    <message id="LOGIN_FACEBOOK"><source>LOGIN_FACEBOOK</source><translation>Entrar com Facebook</translation></message>
    <message id="LOGIN_OU"><source>LOGIN_OU</source><translation>ou</translation></message>
    <message id="LOGIN_FIELD_VAZIO"><source>LOGIN_FIELD_VAZIO</source><translation>Preencha seu usuário e sua senha.</translation></message>
    <message id="PASSWORD_FIELD_VAZIO"><source>PASSWORD_FIELD_VAZIO</source><translation>Preencha sua senha.</translation></message>
    <message id="UNABLE_TO_LOGIN1"><source>UNABLE_TO_LOGIN1</source><translation>Não foi possível entrar - erro código 1. Tente novamente.</translation></message>
    <message id="UNABLE_TO_LOGIN2"><source>UNABLE_TO_LOGIN2</source><translation>Não foi possível entrar - erro código 2. Tente novamente.</translation></message>
    <message id="FORM_ERROR_INTERNET"><source>FORM_ERROR_INTERNET</source><translation>Ocorreu uma falha na conexão. Por favor, verifique seu acesso à internet.</translation></message>
    <message id="RECUPERAR_TEXTO"><source>RECUPERAR_TEXTO</source><translation>Esqueceu sua senha? Informe o e-mail da sua conta e enviaremos as instruções para criar uma nova.</translation></message>
    <message id="RECUPERAR_EMAIL"><source>RECUPERAR_EMAIL</source><translation>E-mail</translation></message>
    <message id="RECUPERAR_ENVIAR"><source>RECUPERAR_ENVIAR</source><translation>Enviar</translation></message>
    <message id="TELA_ESQUECI_EMAIL_VAZIO"><source>TELA_ESQUECI_EMAIL_VAZIO</source><translation>Preencha seu e-mail.</translation></message>
    <message id="TELA_ESQUECI_EMAIL_INVALIDO"><source>TELA_ESQUECI_EMAIL_INVALIDO</source><translation>O e-mail informado não é válido.</translation></message>
    <message id="ERRO_SENHA1"><source>ERRO_SENHA1</source><translation>Não foi possível recuperar a senha - erro código 1. Tente novamente.</translation></message>
    <message id="ERRO_SENHA2"><source>ERRO_SENHA2</source><translation>Não foi possível recuperar a senha - erro código 2. Tente novamente.</translation></message>
    <message id="TELA_ESQUECI_FALHA_INTERNET"><source>TELA_ESQUECI_FALHA_INTERNET</source><translation>Ocorreu uma falha na conexão. Por favor, verifique seu acesso à internet.</translation></message>
    <message id="SOBRE_QUELVO_PARAGRAFO_1"><source>SOBRE_QUELVO_PARAGRAFO_1</source><translation>O Quelvo reúne as blogueiras de moda e estilo de vida mais queridas do Brasil. Aqui você acompanha os looks do dia, os vídeos e as dicas de cada uma, tudo num lugar só.</translation></message>
    <message id="SOBRE_QUELVO_PARAGRAFO_2"><source>SOBRE_QUELVO_PARAGRAFO_2</source><translation>Curta, comente e salve os posts de que mais gosta, favorite suas blogueiras e compartilhe as novidades com as amigas.</translation></message>
    <message id="SOBRE_VELISA_PARAGRAFO_1"><source>SOBRE_VELISA_PARAGRAFO_1</source><translation>Velisa Durvane escreve sobre moda, beleza e viagens desde os dezoito anos e hoje é uma das vozes mais ouvidas do estilo no país.</translation></message>
    <message id="SOBRE_VELISA_PARAGRAFO_2"><source>SOBRE_VELISA_PARAGRAFO_2</source><translation>Neste aplicativo você encontra os looks, os vídeos e os bastidores do dia a dia da Velisa, em primeira mão.</translation></message>
    <message id="SOBRE_BADGE_GOOGLE"><source>SOBRE_BADGE_GOOGLE</source><translation>DISPONÍVEL NO</translation></message>
    <message id="SOBRE_BADGE_APPLE"><source>SOBRE_BADGE_APPLE</source><translation>Baixar na</translation></message>
</context>
</TS>
