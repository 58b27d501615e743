<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>validators</name>
    <message id="VALIDATOR_REQUIRED_FIELD">
        <source>VALIDATOR_REQUIRED_FIELD</source>
        <translation>Este campo é obrigatório.</translation>
    </message>
    <message id="VALIDATOR_VALUE_DOES_NOT_MATCH">
        <source>VALIDATOR_VALUE_DOES_NOT_MATCH</source>
        <translation>O valor não confere.</translation>
    </message>
    <message id="VALIDATOR_TOO_SHORT">
        <source>VALIDATOR_TOO_SHORT</source>
        <translation>Este texto é mais curto do que o permitido.</translation>
    </message>
    <message id="VALIDATOR_TOO_LONG">
        <source>VALIDATOR_TOO_LONG</source>
        <translation>Este texto é mais longo do que o permitido.</translation>
    </message>
    <message id="VALIDATOR_INVALID_EMAIL">
        <source>VALIDATOR_INVALID_EMAIL</source>
        <translation>Endereço de e-mail inválido.</translation>
    </message>
    <message id="VALIDATOR_INVALID_DATE">
        <source>VALIDATOR_INVALID_DATE</source>
        <translation>Data inválida.</translation>
    </message>
    <message id="VALIDATOR_NUMBER_STRING_UNRECOGNISED">
        <source>VALIDATOR_NUMBER_STRING_UNRECOGNISED</source>
        <translation>Sua string contêm caracteres irreconhecidos pela função. Os caracteres reconhecidos são: '-', '.', ' ', '_', '(' e ')'.</translation>
    </message>
</context>
</TS>
