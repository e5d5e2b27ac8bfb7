/*
 * Keeps the options, the counts and the generated text of the point export window in step. Each
 * change of field, separator or scope first clears the text, then makes it again at once if the
 * scope's total is below the preview limit; otherwise it stays empty until it is asked for. A
 * scope change runs the analysis before that, because the generation reads its widths and its
 * vertex list. The closing command shows the window, looks at A_Exportar afterwards and writes the
 * file only when that was set.
 */
#include "exchange/puntos_exporta_ventana.h"

#include "core/error_vb.h"
#include "core/ficheros.h"
#include "work/guardas.h"
#include "work/importar_dibujos.h"
#include "core/numeros_texto.h"
#include "work/proceso.h"
#include "platform/ajustes.h"
#include "platform/dialogo_fichero.h"
#include "platform/dialogos.h"
#include "platform/portapapeles.h"

namespace qlm {

namespace {

const QString kSeccion_Arriba = QStringLiteral("Esportar Puntos ASCII Grabar ASCII");

} // namespace

// The first analysis fills the counts of all four scopes, which tells whether any selected index
// is valid. Only then does the window move to the selection, with a second analysis that measures
// the widths of those points.
Exporta_Ascii::Exporta_Ascii(std::vector<int32_t> seleccion) : seleccion_(std::move(seleccion)) {
    Guarda_Procedimiento(QStringLiteral("Load AScii "), [&] {
        Llena(1);
        if (a_.Cuentas[1] > 0) Ambito_Pon(1);
        else previa_si_cabe();
    });
}

void Exporta_Ascii::Campo_Pon(int k, bool marcado) {
    if (k < 0 || k >= 8) return;
    vacia();
    o_.Campos[size_t(k)] = marcado;
    previa_si_cabe();
}

// Index 4 is the empty separator, which means fixed-width columns. The starting index 1 must match
// the comma that the options start with.
void Exporta_Ascii::Separador_Pon(int k) {
    static const QString seps[] = {QStringLiteral(" "), QStringLiteral(","), QStringLiteral(";"), QStringLiteral("\t"), QString()};
    if (k < 0 || k > 4) return;
    vacia();
    separador_ = k;
    o_.Separador = seps[k];
    previa_si_cabe();
}

// The window counts scopes from 0 and the analysis from 1. ambito_ has to be set before Llena,
// which takes the total from it.
void Exporta_Ascii::Ambito_Pon(int k) {
    if (k < 0 || k > 3) return;
    vacia();
    ambito_ = k + 1;
    Llena(ambito_);
    previa_si_cabe();
}

QString Exporta_Ascii::Cuenta_Ambito(int k) const {
    return k >= 0 && k < 4 ? Texto_Millares(double(a_.Cuentas[size_t(k)])) : QString();
}

// The scope of all points can be chosen even in an empty drawing; the others need at least one
// point.
bool Exporta_Ascii::Ambito_Disponible(int k) const { return k == 0 || (k > 0 && k < 4 && a_.Cuentas[size_t(k)] > 0); }

int Exporta_Ascii::Arriba() const { return Ajuste_Lee_Seccion(kSeccion_Arriba, QStringLiteral("Txt"), 1000).toInt(); }

void Exporta_Ascii::Arriba_Pon(int twips) { Ajuste_Guarda_Seccion(kSeccion_Arriba, QStringLiteral("Txt"), twips); }

void Exporta_Ascii::Llena(int s) {
    Guarda_Procedimiento(QStringLiteral("Llena"), [&] {
        {
            Proceso_En_Curso proceso(QStringLiteral("Analizando puntos ..."));
            Lista_Puntos_Analiza(W, seleccion_, s, a_);
        }
        // The total follows the window's scope and not s, so the preview limit is compared with
        // the scope that will be generated.
        a_.Total_Ambito = a_.Cuentas[size_t(std::clamp(ambito_, 1, 4) - 1)];
        rotulo_ = QStringLiteral("Previsualizar") + Texto_Millares(double(a_.Total_Ambito)) + QStringLiteral(" puntos");
    });
}

// accion only goes into the procedure's label; the list made is the same for each value.
void Exporta_Ascii::Genera(int accion) {
    Guarda_Procedimiento([accion] { return QStringLiteral("Command1_Click ") + QString::number(accion); }, [&] {
        Texto_Exportar.clear();
        generado_ = true;
        // With no field ticked the text stays empty, and the message appears only if the scope has
        // points.
        if (std::none_of(o_.Campos.begin(), o_.Campos.end(), [](bool b) { return b; })) {
            if (a_.Total_Ambito > 0)
                MsgBox(QStringLiteral("Debes señalar algún Elemento"), msg::Critico, QStringLiteral("Elementos"));
            return;
        }
        const std::vector<int32_t> puntos = Lista_Puntos_Ambito(W, seleccion_, ambito_, a_);
        Proceso_En_Curso proceso(QStringLiteral("Cargando puntos ..."));
        int16_t partes = 200;
        const int32_t n = int32_t(puntos.size());
        // At least 1, since k % paso would divide by zero.
        const int32_t paso = std::max(Progreso_Paso(n, partes, 0), 1);
        Texto_Exportar.reserve(qsizetype(n) * 48);
        // One below the start because the loop increments before use. In 64 bits a start of
        // 2147483647 can still count on to 2147483648.
        int64_t secuencia = int64_t(Lista_Puntos_Inicio(inicio_)) - 1;
        for (int32_t k = 1; k <= n; ++k) {
            // Tested before each line; after a stop the text keeps the lines already appended.
            if (Cancelado == -1) break;
            if (k % paso == 0) {
                Barra_Progreso_Valor(k / paso);
                if (Avance) Avance(k, n);
                Cede_si_Entrada();
            }
            Lista_Puntos_Linea(W, puntos[size_t(k - 1)], ++secuencia, o_, a_, Texto_Exportar);
        }
        // Progress ends with 0, 0 after a cancelled run as well.
        if (Avance) Avance(0, 0);
    });
}

// Actions 0 and 1 both hide the window, but only 0 sets A_Exportar, so leaving by 1 writes no
// file. Action 3 empties the clipboard even when there is nothing to copy.
void Exporta_Ascii::Accion(int n) {
    switch (n) {
    case 0:
        A_Exportar = -1;
        oculta_ = true;
        break;
    case 1:
        Cancelado = -1;
        oculta_ = true;
        break;
    case 2: Genera(2); break;
    case 3:
        Portapapeles_Vacia();
        if (!Texto_Exportar.isEmpty()) {
            Portapapeles_Pon(Texto_Exportar);
            MsgBox(QStringLiteral("Copiados") + Texto_Millares(double(a_.Total_Ambito)) + QStringLiteral(" puntos al portapapeles"));
        } else {
            MsgBox(QStringLiteral("No hay nada que copiar"));
        }
        break;
    default: break;
    }
}

void Ascii(const std::vector<int32_t>& seleccion) {
    Guarda_Procedimiento(QStringLiteral("Ascii"), [&] {
        if (!Hay_Puntos(QStringLiteral("Exportar puntos ASCII"))) return;
        Exporta_Ascii v(seleccion);
        Dialogos().Ventana_Ascii(v);
        if (v.A_Exportar != -1) return;
        QString nombre;
        const QString ruta = Lista_Puntos_Ruta(Fichero_Leer(nombre, QStringLiteral("Guardar Puntos ASCII:"),
                                                            QStringLiteral(" Txt|*.txt| Pun [*.pun]|*.pun|Todos los Archivos [*.*]|*.*"),
                                                            QStringLiteral("ASCII"), -1));
        // Lista_Puntos_Ruta adds no extension to an empty path, so an empty answer from the dialog
        // still ends the command here.
        if (ruta.isEmpty()) return;
        // A list never generated (5000 points or more without "Actualizar") is made now, so the
        // file never comes out empty.
        if (v.Texto_Exportar.isEmpty()) v.Genera(0);
        QString error;
        if (!Lista_Puntos_Escribe(ruta, v.Texto_Exportar, error))
            MsgBox(QStringLiteral("No se puede escribir el fichero ") + ruta + QStringLiteral(": ") + error, msg::Exclamacion,
                   QStringLiteral("Exportar puntos ASCII"));
    });
}

} // namespace qlm
