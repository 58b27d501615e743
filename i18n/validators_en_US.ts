<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>validators</name>
    <message id="VALIDATOR_REQUIRED_FIELD">
        <source>VALIDATOR_REQUIRED_FIELD</source>
        <translation>This field is required.</translation>
    </message>
    <message id="VALIDATOR_VALUE_DOES_NOT_MATCH">
        <source>VALIDATOR_VALUE_DOES_NOT_MATCH</source>
        <translation>Value does not match.</translation>
    </message>
    <message id="VALIDATOR_TOO_SHORT">
        <source>VALIDATOR_TOO_SHORT</source>
        <translation>This text is shorter than allowed.</translation>
    </message>
    <message id="VALIDATOR_TOO_LONG">
        <source>VALIDATOR_TOO_LONG</source>
        <translation>This text is longer than allowed.</translation>
    </message>
    <message id="VALIDATOR_INVALID_EMAIL">
        <source>VALIDATOR_INVALID_EMAIL</source>
        <translation>Invalid e-mail address.</translation>
    </message>
    <message id="VALIDATOR_INVALID_DATE">
        <source>VALIDATOR_INVALID_DATE</source>
        <translation>Invalid date.</translation>
    </message>
    <message id="VALIDATOR_NUMBER_STRING_UNRECOGNISED">
        <source>VALIDATOR_NUMBER_STRING_UNRECOGNISED</source>
        <translation>Your string contains characters the function does not recognise. The recognised characters are: '-', '.', ' ', '_', '(' and ')'.</translation>
    </message>
</context>
</TS>
