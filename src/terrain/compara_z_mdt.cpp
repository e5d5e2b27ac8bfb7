/*
 * Compares the current layer's points with the triangles of another plan drawing. The points are
 * copied out of the shared working arrays, the user picks the other drawing, and the command
 * switches to it to interpolate a height under each point. It then returns to the starting
 * drawing, where the shift the user confirms is applied, and puts the rows into a new listing. The
 * order matters because W holds one drawing at a time: triangles are read after the first switch,
 * and heights are written after the switch back.
 */
#include "terrain/compara_z_mdt.h"

#include "work/dibujos_obra.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "work/proceso.h"
#include "core/z_interpola.h"
#include "platform/dialogo_propiedades.h"
#include "platform/dialogos.h"
#include "view/mdt_tocado.h"
#include "view/gdi.h"

#include <algorithm>

namespace qlm {

namespace {

const QString Titulo_Proceso = QStringLiteral("Calculando Z por capa de otro MDT");
const QString CRLF = QStringLiteral("\r\n");

// i is the point's index in the starting drawing, kept so that a shifted height can be written
// back to the right place.
struct Punto_Capa {
    int32_t i;
    double x, y, z;
};

// The other plan drawing chosen in the dialog; 0 when none is chosen.
int32_t elige_dibujo(int32_t inicial) {
    const QString titulo = QStringLiteral("Calcula Z por capa actual en otro MDT:");
    std::vector<int32_t> candidatos;
    Dialogo_Propiedades d;
    d.Titulo(titulo);
    d.Anade_Campo(campo::Rotulo, QStringLiteral("Seleciona MDT:"));
    const int lista = d.Anade_Campo(campo::Lista, QStringLiteral("Dibujos"));
    const int32_t n = std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior());
    for (int32_t k = 1; k <= n; ++k) {
        // Skipped drawings leave gaps, so a list position is not a drawing number. If drawings 2
        // and 5 qualify, position 2 stands for candidatos[1], drawing 5.
        if (k == inicial || Doc.Dibujos[k].Tipo != tipos::Planta) continue;
        candidatos.push_back(k);
        d.Anade_Elemento(lista, QString::number(candidatos.size()) + u'-' + Doc.Dibujos[k].Nombre);
    }
    if (candidatos.empty()) {
        MsgBox(QStringLiteral("No hay otro dibujo de planta en el trabajo"), msg::Critico, titulo);
        return 0;
    }
    d.Selecciona(lista, 1);
    d.Mostrar();
    if (!d.Aceptado()) return 0;
    // Text that is not a number reads as 0 and so counts as no choice.
    const int j = d.Lee(lista).toInt();
    if (j < 1 || j > int(candidatos.size())) return 0;
    return candidatos[size_t(j - 1)];
}

} // namespace

QString Compara_Z_Listado(const std::vector<Compara_Z_Fila>& filas) {
    const QChar tab(u'\t');
    QString s = QStringLiteral("  Nº\t  Punto\tZ1\t\tZ2\t\tDiferenc.") + CRLF;
    int32_t k = 0;
    for (const Compara_Z_Fila& f : filas) {
        s += Formato_Num(++k, 0, 7) + tab + Formato_Num(f.Punto, 0, 7) + tab + Formato_Num(f.Z_Modelo, 3, 10) + tab +
             Formato_Num(f.Z_Punto, 3, 10) + tab + Formato_Num(f.Z_Modelo - f.Z_Punto, 3, 10) + CRLF;
    }
    return s + CRLF + QStringLiteral("Diferencia media de Z =") + Formato_Num(Compara_Z_Media(filas), 3);
}

double Compara_Z_Media(const std::vector<Compara_Z_Fila>& filas) {
    if (filas.empty()) return 0;
    double suma = 0;
    for (const Compara_Z_Fila& f : filas) suma += f.Z_Modelo - f.Z_Punto;
    return suma / double(filas.size());
}

void Ptos_compara_Z_2MDT_por_capa() {
    const int32_t inicial = Doc.Dibujo_Actual;
    // The layer's points are copied: after the switch the working arrays hold the other drawing.
    std::vector<Punto_Capa> puntos;
    {
        const Trabajo& w = W;
        // Points count from 1, and the shorter of the point count and the array bounds ends the
        // scan.
        const int32_t n = std::min({w.NPuntos, w.PtoX.Limite_Superior(), w.PtoCapa.Limite_Superior()});
        for (int32_t i = 1; i <= n; ++i)
            if (w.PtoCapa[i] == w.CapaActual) puntos.push_back({i, w.PtoX[i], w.PtoY[i], w.PtoZ[i]});
    }
    const int32_t otro = elige_dibujo(inicial);
    if (otro < 1) return;

    std::vector<Compara_Z_Fila> filas;
    bool abortado = false;
    const bool hecho = Guarda_Procedimiento(QStringLiteral("Ptos_compara_Z_2MDT_por_capa"), [&] {
        M_Dibujo_Pon(otro, 0);
        Proceso_En_Curso p(Titulo_Proceso);
        const int32_t n = int32_t(puntos.size());
        int16_t partes = 100;
        // At least 1, since k % paso would otherwise divide by zero when there are few points.
        const int32_t paso = std::max(Progreso_Paso(n, partes, 0), 1);
        const Trabajo& w = W;
        for (int32_t k = 1; k <= n; ++k) {
            if (k % paso == 0) {
                Barra_Progreso_Valor(k / paso);
                if (Proceso_Pausa(Titulo_Proceso, k, n, -1) == -1) {
                    // The return leaves only the lambda, so this flag carries the cancellation out
                    // to the code that stops the command after the drawing is restored.
                    abortado = true;
                    return;
                }
            }
            const Punto_Capa& q = puntos[size_t(k - 1)];
            const int32_t t = MDT_tocado(q.x, q.y, 0);
            // Only a negative result means that no triangle was found; triangle 0 is a valid one.
            // The point gets a yellow circle and no row, so it does not enter the mean.
            if (t < 0) {
                Pto_Circulo_Dibuja(q.x, q.y, 255 + 256 * 255, 7);
                continue;
            }
            const int32_t a = w.Tri1[t], b = w.Tri2[t], c = w.Tri3[t];
            const double zm = Z_Interpola_Tramo(w.PtoX[a], w.PtoY[a], w.PtoZ[a], w.PtoX[b], w.PtoY[b], w.PtoZ[b],
                                                w.PtoX[c], w.PtoY[c], w.PtoZ[c], q.x, q.y);
            filas.push_back({q.i, zm, q.z});
            Pto_Circulo_Dibuja(q.x, q.y, 255, 7);
        }
    });
    // Whatever happened on the other model, the starting drawing is the active one again.
    if (Doc.Dibujo_Actual != inicial) M_Dibujo_Pon(inicial, 0);
    if (abortado || !hecho) return;

    // The mean is model minus point, so adding it brings the points to the model on average. Model
    // heights 12 and 15 over points at 10 and 14 differ by 2 and 1, and 1.5 is offered as the
    // shift.
    const double media = Compara_Z_Media(filas);
    if (!filas.empty()) {
        bool cancelado = false;
        const QString r = InputBox(QStringLiteral("Diferencia media de Z =") + Formato_Num(media, 3) + CRLF +
                                       QStringLiteral("Incremento en Z "),
                                   QStringLiteral("Traslacion de cotas:"), Texto_General(media), &cancelado);
        const double dz = cancelado ? 0 : Val_Punto(r);
        if (dz != 0) {
            Trabajo& w = W;
            // The whole copied layer moves, including points that were not found on the other
            // model. The new height starts from the copied one, and the indices are valid because
            // the starting drawing is active again.
            for (const Punto_Capa& q : puntos)
                if (q.i <= w.PtoZ.Limite_Superior()) w.PtoZ[q.i] = q.z + dz;
            Quiloma_Haz1();
        }
    }
    QString nombre;
    // The rows were filled before any shift, so the listing shows the original heights. With no
    // rows it still gets its header and a mean of 0.
    M_crea_Otro(Compara_Z_Listado(filas), nombre);
    M_Dibujo_Pon(inicial, 0);
}

} // namespace qlm
