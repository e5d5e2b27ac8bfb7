// The key store a drawing keeps in the name of its layer 0 ("Foto", "P_Hch", the "3D_*" keys, the
// cross-section settings), as a work file of any program or a damaged disk gives it: unpacked with
// the drawing, read by the photo, the 3D view, the colours and the cross sections, and written
// again. A key written reads back as written, and writing one key changes no other.
#include "objetivo.h"

#include "core/claves.h"
#include "work/constructores.h"
#include "work/empaquetado.h"
#include "core/estado.h"
#include "view/foto_estado.h"
#include "platform/cp1252.h"
#include "road/transversales_poli.h"
#include "view/colores_pon.h"
#include "work/en3d_claves.h"
#include "work/en3d_estado.h"
#include "view/redibujo.h"
#include "view/vista_3d.h"

#include <cmath>

using namespace qlm;

namespace {

const char* const claves_dibujo_conocidas[] = {"Foto", "P_Hch", "P_Par", "P_CDb", "Tierras", "3D_Si", "3D_cj", "3D_Rx", "3D_of"};

// Every key of the list with its value in `nombre`.
QStringList claves_dibujo_valores(const QString& nombre) {
    QStringList r;
    for (const char* c : claves_dibujo_conocidas) r << Claves_Lee(nombre, QString::fromLatin1(c));
    return r;
}

} // namespace

QLM_OBJETIVO(claves_dibujo, 256) {
    const QString nombre = Cp1252_Decodifica(datos);

    // The store alone: each key written reads back, the others stay.
    const QStringList antes = claves_dibujo_valores(nombre);
    const QString valor = QStringLiteral("C:\\Fotos #1\\orto 50%.jpg");
    for (size_t k = 0; k < std::size(claves_dibujo_conocidas); ++k) {
        const QString clave = QString::fromLatin1(claves_dibujo_conocidas[k]);
        const QString nuevo = Claves_Guarda(nombre, clave, valor);
        QLM_EXIGE(Claves_Lee(nuevo, clave) == valor);
        const QStringList despues = claves_dibujo_valores(nuevo);
        for (qsizetype j = 0; j < despues.size(); ++j) QLM_EXIGE(j == qsizetype(k) || despues[j] == antes[j]);
    }

    // A plan drawing with that store in its layer 0, unpacked as a work file's drawing is.
    Doc.NDibujos = 1;
    Doc.Dibujos.Redim(1);
    auto& d = Doc.Dibujos[1];
    d.Tipo = tipos::Planta;
    d.Nombre = QStringLiteral("Claves");
    d.Capas.NCapas = 1;
    d.Capas.CapaActual = 1;
    d.Capas.Capa_Datos.Redim(1);
    d.Capas.Capa_Datos[0].Nombre = nombre;
    d.Capas.Capa_Datos[1].Nombre = QStringLiteral("Puntos");
    d.Capas.Capa_Datos[1].Activa = -1;
    Doc.Dibujo_Actual = 1;
    int16_t q = 0;
    Quiloma_Lee1(q);
    // Whatever the text, the view's angles it gives are numbers.
    const auto& e = En3D_Estado;
    for (double v : {e.Rx, e.Ry, e.Rz, e.Of}) QLM_EXIGE(std::isfinite(v));
    // The photo it names is not looked for: its path is any text.
    Foto.Pendiente = false;
    for (int i = 1; i <= 4; ++i) Punto_crea(QString::number(i), 10.0 * (i % 2), 10.0 * (i / 2), i, QString(), 1);

    Colores_Pon();
    Transv_Claves_A_Registro();
    Dibuja(0, 0);

    // The 3D view opened with the settings read, drawn, and closed: its keys written back.
    const QString foto = Clave_Lee(QStringLiteral("Foto"));
    Vision_3D(1);
    if (En3D_Estado.Activa == -1) {
        Dibuja(0, 0);
        Vision_3D(0);
        QLM_EXIGE(Clave_Lee(QStringLiteral("3D_Si")) == QLatin1String("Si"));
        QLM_EXIGE(Clave_Lee(QStringLiteral("3D_Rx")) == En3D_Texto_Numero(En3D_Estado.Rx));
        QLM_EXIGE(Clave_Lee(QStringLiteral("Foto")) == foto);
    }
}

QLM_SEMILLAS(claves_dibujo) {
    return {QByteArray("Foto C:\\Fotos\\orto#1.jpg  P_Hch Si  P_Par 20  P_Izq 15  P_Dch 15  P_CuC 1  P_CDb 0"),
            QByteArray("orto.jpg"),
            QByteArray("Foto /home/obra/foto%2350%25.jpg  3D_Si Si  3D_cj True  3D_cS False  3D_Ej False  3D_2D False"
                       "  3D_Rx -1.2  3D_Ry 0  3D_Rz .5  3D_of 1  Tierras 1"),
            QByteArray("Foto  3D_Si Si 3D_cj 0 3D_Rx 3D_Rx 3D_of")};
}
