<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>home</name>
    <message id="ERRO_BUSCA1"><source>ERRO_BUSCA1</source><translation>Erro ao ler a resposta da busca.</translation></message>
    <message id="ERRO_BUSCA2"><source>ERRO_BUSCA2</source><translation>A busca não trouxe resposta.</translation></message>
    <message id="MSG_VAZIA"><source>MSG_VAZIA</source><translation>Nenhum post por aqui ainda.</translation></message>
    <message id="SEARCH_MIN_CHARS"><source>SEARCH_MIN_CHARS</source><translation>Digite pelo menos 3 caracteres para buscar.</translation></message>
    <message id="ERRO_CODIGO_1"><source>ERRO_CODIGO_1</source><translation>erro ao realizar busca - erro código 1.</translation></message>
    <message id="ERRO_CODIGO_2"><source>ERRO_CODIGO_2</source><translation>erro ao realizar busca - erro código 2.</translation></message>
    <message id="FALHA_CONEXAO"><source>FALHA_CONEXAO</source><translation>ocorreu uma falha na conexão.
por favor, verifique seu acesso à internet.</translation></message>
    <message id="SEM_BLOGUEIRAS"><source>SEM_BLOGUEIRAS</source><translation>sem blogueiras cadastradas.</translation></message>
    <message id="BUSCAR_BLOGUEIRA"><source>BUSCAR_BLOGUEIRA</source><translation>Buscar blogueira</translation></message>
    <message id="BOTAO_BUSCAR_BLOGUEIRA"><source>BOTAO_BUSCAR_BLOGUEIRA</source><translation>Buscar</translation></message>
    <message id="BOTAO_FAVORITAR"><source>BOTAO_FAVORITAR</source><translation>Favoritar blogueira</translation></message>
    <message id="ABRIR_POST"><source>ABRIR_POST</source><translation>Abrir post</translation></message>
    <message id="FECHAR_TUTORIAL"><source>FECHAR_TUTORIAL</source><translation>Fechar tutorial</translation></message>
    <message id="ANUNCIO_SUBSTITUTO"><source>ANUNCIO_SUBSTITUTO</source><translation>Anúncio substituto: sem serviço de anúncios aqui</translation></message>
</context>
</TS>
