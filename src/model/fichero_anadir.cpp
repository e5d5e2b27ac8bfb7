/*
 * Appends drawings of a second .top work to the open document Doc. The chosen file is first read
 * whole into a Top_Lectura, so a file refused by the reader leaves Doc as it was. New drawings go
 * after the last one, which means growing Doc.Dibujos and moving Doc.NDibujos along with it. Where
 * the active drawing changes, its working arrays are packed before Doc.Dibujo_Actual moves,
 * because packing goes to the drawing that index names. Files of version V120 hold one old record
 * instead of a drawings array and take the separate path through anade_antiguo.
 */
#include "model/fichero_anadir.h"

#include "work/deshacer.h"
#include "work/empaquetado.h"
#include "core/estado.h"
#include "work/fichero_estado.h"
#include "work/fichero_obra.h"
#include "core/fichero_top.h"
#include "core/ficheros.h"
#include "work/proceso.h"
#include "model/arbol_trabajo.h"
#include "platform/dialogo_fichero.h"
#include "platform/dialogos.h"
#include "work/espera.h"
#include "work/ventana.h"
#include "view/redibujo_ligero.h"

#include <QDir>
#include <QFileInfo>
#include <vector>

namespace qlm {

namespace {

const QString kTitulo120 = QStringLiteral("Quiloma 1.2.120");

// Reads a work for appending; shows the header or damage message and returns false when it is
// not usable. Nothing of the open work is touched here.
bool lee_para_anadir(const QString& ruta, Top_Lectura& r, const QString& titulo) {
    r = Top_Fichero_Lee(ruta);
    if (r.ok) return true;
    if (r.version == Top_Version::Vacio)
        MsgBox(r.error, msg::Informacion, QStringLiteral("Quiloma "));
    else
        MsgBox(r.error, msg::Critico, titulo);
    return false;
}

// The drawings 1..n of `d` that are not DATOS1, in order.
std::vector<int32_t> dibujos_propios(const Documento& d) {
    std::vector<int32_t> r;
    // The stored count and the array bound may differ, so the smaller one limits the loop; slot 0
    // is never listed.
    const int32_t n = std::min(d.NDibujos, d.Dibujos.Limite_Superior());
    for (int32_t i = 1; i <= n; ++i)
        if (d.Dibujos.Datos()[size_t(i)].Tipo != tipos::Datos1) r.push_back(i);
    return r;
}

// Appends the drawings 1..n of `d` that are not DATOS1, in order; returns how many.
int32_t anade_dibujos(const Documento& d) {
    const std::vector<int32_t> propios = dibujos_propios(d);
    if (propios.empty()) return 0;
    // Copies keep their own type and name. With 3 drawings here and 2 to add, the array grows to
    // 5, the copies land in 4 and 5, and NDibujos becomes 5.
    const int32_t base = std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior());
    Doc.Dibujos.Redim_Preserve(base + int32_t(propios.size()));
    int32_t j = base;
    for (int32_t i : propios) Doc.Dibujos[++j] = d.Dibujos.Datos()[size_t(i)];
    Doc.NDibujos = j;
    return int32_t(propios.size());
}

// The old single-drawing record as a new drawing of the work, made active: the working arrays
// hold the converted content afterwards.
void anade_antiguo(const Dibujo_Antiguo& a, const QString& ruta) {
    // Must come before Quiloma_Lee, which replaces the working arrays; otherwise unpacked edits of
    // the active drawing would be lost.
    Quiloma_Haz1();
    if (Doc.NDibujos == 1 && Doc.Dibujos.Limite_Superior() >= 1) {
        // A work that had a single drawing now needs a name to tell it from the new one: the base
        // name of its file, or "Planta1" if it has no file name yet.
        QString propio = Fichero_Nombre_Base(Fichero_Estado.Ruta);
        if (propio.isEmpty()) propio = QStringLiteral("Planta1");
        Doc.Dibujos[1].Nombre = propio;
    }
    Quiloma_Lee(a);
    Doc.NDibujos = std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior()) + 1;
    Doc.Dibujos.Redim_Preserve(Doc.NDibujos);
    // The index moves to the new slot before Quiloma_Haz, so the converted content is packed there
    // and not over the previous drawing.
    Doc.Dibujo_Actual = Doc.NDibujos;
    Quiloma_Haz();
    Dibujo& d = Doc.Dibujos[Doc.NDibujos];
    // Type and name are written after packing, so these values stand whatever Quiloma_Haz put in
    // the slot.
    d.Tipo = tipos::Bloque;
    d.Nombre = Fichero_Nombre_Base(ruta);
    d.Curvado_Datos.Ajustes.Usar_Ajustes = 0;
}

} // namespace

void Fichero_Anadir() {
    Guarda_Procedimiento(QStringLiteral("Añadir Quiloma"), [] {
        Peticion_Fichero p;
        p.titulo_programa = QStringLiteral("Quiloma");
        p.titulo = QStringLiteral("Añadir dibujo Quiloma:");
        p.filtro = QStringLiteral("Quiloma (*.top)|*.top");
        const QString ruta = Dialogo_Fichero(p);
        if (ruta.isEmpty() || !Fichero_Existe(ruta)) return;
        Top_Lectura r;
        if (!lee_para_anadir(ruta, r, kTitulo120)) return;
        // Busy until the append ends, whatever happens.
        Espera_Guarda espera;
        Ventana().Progreso_Rango(0, 10);
        Barra_Progreso_Valor(3);
        // The hidden DATOS1 drawing every saved work carries is not one of the user's drawings.
        const std::vector<int32_t> propios = dibujos_propios(r.documento);
        // Checked before anything in Doc changes, so the refusal leaves the open work untouched.
        if (r.version == Top_Version::V600 && propios.size() > 1) {
            MsgBox(QStringLiteral("El fichero tiene ") + QString::number(propios.size()) +
                       QStringLiteral(" dibujos y solo debe tener uno") + QStringLiteral("\r\n") +
                       QStringLiteral("Eleimina los demás y crea un archivo nuevo"),
                   msg::Critico, QStringLiteral("Añadir fichero:"));
            return;
        }
        Ventana().Estado_Texto_Pon(QStringLiteral("Añadiendo dibujo Quiloma ..."));
        Barra_Progreso_Valor(7);
        // Holds the loading flag until the lambda ends, so the tree rebuild below still runs under
        // it.
        Bandera_Activa carga(Sesion.Carga_En_Curso);
        if (r.version == Top_Version::V120) {
            anade_antiguo(r.antiguo, ruta);
        } else {
            Quiloma_Haz1();
            const Documento& f = r.documento;
            // Takes the last own drawing, or slot 0 when the list is empty. The copy is retyped
            // and renamed before it is stored, and Doc.Dibujo_Actual stays put, unlike on the V120
            // path.
            Dibujo d = f.Dibujos[propios.empty() ? 0 : propios.back()];
            d.Tipo = tipos::Bloque;
            d.Nombre = Fichero_Nombre_Base(ruta);
            Doc.NDibujos = std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior()) + 1;
            Doc.Dibujos.Redim_Preserve(Doc.NDibujos);
            Doc.Dibujos[Doc.NDibujos] = d;
        }
        Arbol_de_Trabajo();
        Barra_Progreso_Valor(10);
    });
}

void Anade_Quiloma_S(QString& ruta) {
    Guarda_Procedimiento(QStringLiteral("Añade_Quiloma_S"), [&] {
        QString r = ruta;
        // The path is tried as given first, then relative to the program folder; if both fail,
        // nothing happens and no message appears.
        if (!Fichero_Existe(r)) r = Carpeta_Programa() + u'/' + r;
        if (!Fichero_Existe(r)) return;
        Top_Lectura l;
        // An old V120 work reads correctly but is skipped here without a message.
        if (!lee_para_anadir(r, l, kTitulo120) || l.version != Top_Version::V600) return;
        // `ruta` doubles as the result: it becomes "Ok" when at least one drawing was appended and
        // otherwise keeps the caller's text.
        if (anade_dibujos(l.documento) > 0) ruta = QStringLiteral("Ok");
    });
}

void Anade_Quiloma_Todo(const QString& ruta, int16_t quedarse) {
    Guarda_Procedimiento(QStringLiteral("Añade_Quiloma_Todo"), [&] {
        Top_Lectura r;
        if (!Fichero_Existe(ruta)) {
            MsgBox(QStringLiteral("No se encuentra ") + ruta, msg::Critico, kTitulo120);
            return;
        }
        if (!lee_para_anadir(ruta, r, kTitulo120)) return;
        Espera_Guarda espera;
        Ventana().Progreso_Rango(0, 10);
        Barra_Progreso_Valor(3);
        Ventana().Estado_Texto_Pon(QStringLiteral("Abriendo dibujo Quiloma ..."));
        // A single-drawing work is about to hold several, so its drawing is packed, typed as a
        // plan and named after the file, or after Sesion.Dibujo_Copia when there is no file name.
        // Slot 0 is then emptied.
        if (Doc.NDibujos == 1 && Doc.Dibujos.Limite_Superior() >= 1) {
            Quiloma_Haz1();
            Dibujo& d = Doc.Dibujos[1];
            d.Tipo = tipos::Planta;
            QString nombre = Fichero_Nombre_Base(Fichero_Estado.Ruta);
            if (nombre.isEmpty()) nombre = Sesion.Dibujo_Copia.Nombre;
            d.Nombre = nombre;
            Doc.Dibujos[0] = Dibujo{};
        }
        Barra_Progreso_Valor(7);
        Deshacer(-1);
        Bandera_Activa carga(Sesion.Carga_En_Curso);
        if (r.version == Top_Version::V120) {
            // An old work becomes one new drawing; the active drawing is never overwritten.
            anade_antiguo(r.antiguo, ruta);
            Arbol_de_Trabajo();
            return;
        }
        // With `quedarse` -1 the drawings are already in Doc; the return skips activation, redraw
        // and tree rebuild.
        if (anade_dibujos(r.documento) == 0 || quedarse == -1) return;
        Barra_Progreso_Valor(10);
        // Pack, move the index, unpack: in another order the old working arrays would be stored in
        // the new drawing's slot.
        Quiloma_Haz1();
        Doc.Dibujo_Actual = Doc.NDibujos;
        int16_t q = 0;
        Quiloma_Lee1(q);
        Dibuja_1(0);
        Arbol_de_Trabajo();
    });
}

} // namespace qlm
