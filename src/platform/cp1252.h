// Windows-1252 text, the encoding of works and of the program's legacy text files.
// Every one of the 256 bytes maps to one character and back, so bytes survive a read and a write.
#pragma once

#include <QByteArray>
#include <QString>

namespace qlm {

// Decodes Windows-1252 bytes.
QString Cp1252_Decodifica(const char* datos, qsizetype n);
QString Cp1252_Decodifica(const QByteArray& bytes);
// Decodes n bytes into `destino`, which has room for n characters.
void Cp1252_Decodifica_En(const char* datos, qsizetype n, char16_t* destino);

// Encodes to Windows-1252; characters outside it become '?'. When `perdidos` is given it
// receives the count of such characters.
QByteArray Cp1252_Codifica(const QString& texto, int* perdidos = nullptr);

} // namespace qlm
