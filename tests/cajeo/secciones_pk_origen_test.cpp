// The typical sections by station range stay where they were typed, on the ground of the road: the
// table keeps its rows as metres from the chainage origin and reads them back so at every boxing,
// whatever its first row, and they follow the road when the origin moves, as the grade line does.
#include "../commands/arnes.h"
#include "ejemplo_cajeado.h"
#include "obra_pulsada.h"
#include "road/cajeo_estado.h"

#include <QString>
#include <QStringList>
#include <map>
#include <string>
#include <vector>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// The rows the last boxing fitted the sections with (absolute stations).
std::vector<double> tabla_publicada() {
    std::vector<double> r;
    for (const PK_Seccion& f : Cajeo_Estado.PK_Secciones) r.push_back(f.PK);
    return r;
}

// The rows as the work keeps them ("PK de Secciones").
std::vector<double> tabla_guardada() {
    std::vector<double> r;
    for (int32_t i = 1; i <= Doc.NDibujos; ++i) {
        const Dibujo& d = Doc.Dibujos[i];
        if (d.Tipo != tipos::Datos1 || d.Nombre != QStringLiteral("PK de Secciones")) continue;
        for (int32_t k = 1; k <= d.Puntos.PtoCapa[1]; ++k) r.push_back(d.Puntos.PtoX[k]);
    }
    return r;
}

// The volume lines of the last boxing's result.
QString volumenes() {
    return Mostrados(QStringLiteral("Cubicar Obra Lineal")).value(0).split(QStringLiteral("\r\n")).mid(0, 5).join(u'\n');
}

// The example's own section from `desde`, "Camino" from 200 m on.
std::function<void(Tabla_Secciones_PK&)> filas(double desde) {
    return [desde](Tabla_Secciones_PK& t) {
        ASSERT_EQ(t.secciones, (QStringList{QStringLiteral("Carretera dos carriles con arcenes"), QStringLiteral("Camino")}));
        t.filas = {{desde, QStringLiteral("INICIO"), t.secciones[0]}, {desde + 200, QString(), t.secciones[1]}};
    };
}

} // namespace

// The example with "Camino" over part of it, the table typed at origins 0 and 200 with its first
// row at the origin or 50 m on (the sections before it are then left unboxed), each boxed three
// times with nothing changed: the same table and volumes every time, kept as metres from the
// origin, and at 200 the volumes of 0. Typed at 0, then the origin moved to 200 in the window: the
// rows follow the road, with the volumes of origin 0. Before, a table whose first row was not at
// the origin was used 200 m back at origin 200, then 200 m further back at each boxing (typed at
// 250 and 450: 50/250, -150/50, -350/-150); typed at 0 and the origin moved, it stayed at 50/250.
TEST(Secciones_PK_Origen, TablaDondeSeTecleo) {
    std::map<double, QString> en_cero;
    for (const double origen : {0.0, 200.0}) {
        for (const double primera : {0.0, 50.0}) {
            SCOPED_TRACE("origin " + std::to_string(origen) + ", first row at +" + std::to_string(primera));
            ejemplo_con_camino();
            const std::vector<double> tecleada{origen + primera, origen + primera + 200};
            Cubicar_En_Ventana(QString::number(origen), filas(origen + primera));
            const QString primero = volumenes();
            ASSERT_TRUE(primero.startsWith(QStringLiteral("Volúmenes Eje 1 ("))) << primero.toStdString();
            for (int vez = 1; vez <= 3; ++vez) {
                if (vez > 1) Cubicar_En_Ventana();
                EXPECT_EQ(tabla_publicada(), tecleada) << vez;
                EXPECT_EQ(tabla_guardada(), (std::vector<double>{primera, primera + 200})) << vez;
                EXPECT_EQ(volumenes().toStdString(), primero.toStdString()) << vez;
            }
            if (origen == 0) en_cero[primera] = primero;
            else EXPECT_EQ(primero.toStdString(), en_cero[primera].toStdString());
        }
    }
    ejemplo_con_camino();
    Cubicar_En_Ventana(QStringLiteral("0"), filas(50));
    Cubicar_En_Ventana(QStringLiteral("200"));
    EXPECT_EQ(tabla_publicada(), (std::vector<double>{250, 450}));
    EXPECT_EQ(volumenes().toStdString(), en_cero[50].toStdString());
}

// A work of 600 drawings or more (and no sections at the curve points) offers the whole axis in two
// rows by default: from the origin,
// half the axis's length on, and its end at the origin plus its length (at origin 200 the end was
// offered at 200 plus the end station, 499.731 m past the road).
TEST(Secciones_PK_Origen, FilasPorDefectoEnUnaObraDeMuchosDibujos) {
    ejemplo_con_camino();
    Cubicar_En_Ventana(QStringLiteral("200"));
    const int32_t n = Doc.NDibujos;
    for (int32_t i = 1; i <= n; ++i)       // the example's own table set aside: the defaults are offered
        if (Doc.Dibujos[i].Tipo == tipos::Datos1 && Doc.Dibujos[i].Nombre == QStringLiteral("PK de Secciones"))
            Doc.Dibujos[i].Nombre = QStringLiteral("Tabla apartada");
    Doc.Dibujos.Redim_Preserve(600);
    for (int32_t i = n + 1; i <= 600; ++i) {
        Doc.Dibujos[i] = Dibujo{};
        Doc.Dibujos[i].Tipo = tipos::Datos1;
        Doc.Dibujos[i].Nombre = QStringLiteral("Relleno ") + QString::number(i);
    }
    Doc.NDibujos = 600;
    std::vector<double> ofrecidas;
    QStringList etiquetas;
    Ventana_Obra_Guion_Instala().usuarios.push_back([](Formulario_Obra& f, const std::function<bool(const Evento_Obra&)>& envia) {
        f.Geo[1] = QStringLiteral("200");
        f.Singulares = false;
        envia({Evento_Obra::Boton, 8});
        envia({Evento_Obra::Boton, 5});
    });
    Guion().ediciones_secciones_pk.push_back([&](Tabla_Secciones_PK& t) {
        for (const auto& f : t.filas) ofrecidas.push_back(f.PK), etiquetas << f.Etiqueta;
        return true;
    });
    Ejecuta_Orden(QStringLiteral("5113"));
    ASSERT_EQ(ofrecidas.size(), 3u) << etiquetas.join(u',').toStdString();
    EXPECT_EQ(etiquetas, (QStringList{QStringLiteral("INICIO"), QString(), QStringLiteral("FINAL")}));
    EXPECT_DOUBLE_EQ(ofrecidas[0], 200);
    EXPECT_NEAR(ofrecidas[1], 200 + 499.731 / 2, 1e-3);
    EXPECT_NEAR(ofrecidas[2], 200 + 499.731, 1e-3);
}
