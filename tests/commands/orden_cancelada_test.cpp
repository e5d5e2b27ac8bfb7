// A polyline begun by a click and cancelled before its second vertex leaves the drawing as it was,
// whichever way it ends (Esc, the right button, the bar's "Terminar", another command), and so
// does an undo after it: no point at height 0 stays behind (it made the next terrain model drop
// the points at height 0). A first click on a point that exists takes nothing away.
#include "arnes.h"
#include "core/codigos_orden.h"
#include "model/poli_barra.h"
#include "platform/dialogos.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// The points and polylines of the drawing, copied out.
struct Foto_Dibujo {
    std::vector<double> x, y, z;
    std::vector<QString> num, txt;
    std::vector<std::vector<int32_t>> pols;
    bool operator==(const Foto_Dibujo&) const = default;
};

Foto_Dibujo foto() {
    Foto_Dibujo f;
    for (int32_t i = 1; i <= W.NPuntos; ++i) {
        f.x.push_back(W.PtoX[i]), f.y.push_back(W.PtoY[i]), f.z.push_back(W.PtoZ[i]);
        f.num.push_back(W.PtoNum[i]), f.txt.push_back(W.PtoTxt[i]);
    }
    for (int32_t p = 1; p <= W.NPol; ++p) {
        std::vector<int32_t> v;
        for (int32_t k = 0; k <= W.Poli_Datos[p].NVertices; ++k) v.push_back(W.Poli_Datos[p].Vertices[k]);
        f.pols.push_back(v);
    }
    return f;
}

// A survey of 5 x 5 points 100 m apart with one polyline, its terrain model computed.
void obra_con_mdt() {
    Obra_Un_Dibujo();
    Vista_Fija();
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j) Punto_crea(QString::number(10 * i + j), 100.0 * i + j, 100.0 * j, 50 + i + j, QString(), 1);
    Pol_crea_2_Vertices(1, 7, 1);
    Ejecuta_Orden(QString(Cod::Calcular_MDT));
}

} // namespace

TEST(Orden_Cancelada, PolilineaDeUnClicNoDejaNada) {
    const std::vector<std::pair<const char*, std::function<void()>>> fines = {
        {"Esc", [] { Tecla(27); }},
        {"right button", [] { Clic(460, 460, 2); }},
        {"bar's Terminar", [] { BPol_Tool(QStringLiteral("terminaPol")); }},
        {"another command", [] {
             Ejecuta_Orden(QString(Cod::Linea_2P));
             Tecla(27);
         }},
    };
    for (const char* codigo : {Cod::Polilinea, Cod::Polilinea_crear_con_cota}) {
        for (const auto& [nombre, fin] : fines) {
            SCOPED_TRACE(std::string(codigo) + " " + nombre);
            Estado_Reiniciar();
            obra_con_mdt();
            const Foto_Dibujo antes = foto();
            Guion().entradas.push_back(QStringLiteral("0"));   // the height of 2212
            Ejecuta_Orden(QString(codigo));
            Clic(450, 450);
            ASSERT_EQ(W.NPuntos, 26) << "the first click makes its point";
            fin();
            EXPECT_TRUE(foto() == antes) << "cancelled: " << W.NPuntos << " points";
            Ejecuta_Orden(QString(Cod::Deshacer));
            EXPECT_TRUE(foto() == antes) << "undone: " << W.NPuntos << " points";
        }
    }
}

// A first click on a point of the survey makes none: the cancel takes none away, nor does a
// polyline of two vertices lose anything.
TEST(Orden_Cancelada, LoQueExistiaOSeTerminoSeQueda) {
    obra_con_mdt();
    const Foto_Dibujo antes = foto();
    Ejecuta_Orden(QString(Cod::Polilinea));
    Clic(505, 500);   // point 55, the last of the survey
    ASSERT_EQ(W.NPuntos, 25) << "the click takes the point there";
    Tecla(27);
    EXPECT_TRUE(foto() == antes);

    Ejecuta_Orden(QString(Cod::Polilinea));
    Clic(450, 450);
    Clic(460, 300);
    Tecla(27);
    ASSERT_EQ(W.NPol, 2);
    EXPECT_EQ(W.Poli_Datos[2].NVertices, 2);
    EXPECT_EQ(W.NPuntos, 27);
}
