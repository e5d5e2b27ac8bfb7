#include "model/bloques_formato.h"

#include "core/dibujo_datos1.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "model/fichero_anadir.h"
#include "core/ficheros.h"
#include "model/arbol_trabajo.h"
#include "model/bloques_insertar.h"
#include "model/cajetin.h"
#include "model/formatos.h"

namespace qlm {

void Bloque_Inserta_Formato() {
    Guarda_Procedimiento(QStringLiteral("Bloque_Inserta_Formato"), [&] {
        const int32_t actual = Doc.Dibujo_Actual;
        int32_t n = 0;
        Arreglo<QString> nombres, rutas;
        Fichero_Instalacion_Lee(QStringLiteral("Formatos DIM"), QStringLiteral(".top"), n, nombres, 0);
        Fichero_Instalacion_Lee(QStringLiteral("Formatos DIM"), QStringLiteral(".top"), n, rutas, -1);
        const Formato_Elegido f = Propiedades_Bloque_Formato(n, nombres);
        if (f.papel.isEmpty()) return;
        QString ruta;
        for (int32_t i = 1; i <= n; ++i)
            if (nombres[i] == f.papel) ruta = rutas[i];

        // The hidden DATOS1 drawing exists before the format comes, so the format is the last.
        Quiloma_Haz();
        Dibujo_DATOS1(QString());
        const int32_t antes = Doc.NDibujos;
        Anade_Quiloma_Todo(ruta, -1);
        if (Doc.NDibujos <= antes) return;
        const int32_t formato = Doc.NDibujos;

        QString escala = f.escala;
        Propiedades_Cajetin(escala, 0);
        if (escala.isEmpty()) {
            Doc.NDibujos = formato - 1;
            Doc.Dibujos.Redim_Preserve(Doc.NDibujos);
            Arbol_de_Trabajo();
            return;
        }
        Formato_Atributos(escala);
        int32_t contador = 0;
        const QString nombre = Bloque_Nombre_Formato(f.prefijo, f.papel, escala, contador);
        // The complements are layers of the format: its grid marks and its north arrow.
        auto& capas = Doc.Dibujos[formato].Capas;
        for (int32_t c = 1; c <= capas.NCapas && c <= capas.Capa_Datos.Limite_Superior(); ++c) {
            const QString k = capas.Capa_Datos[c].Nombre.toUpper();
            if (k == u"CUADRICULA") capas.Capa_Datos[c].Activa = f.cuadricula ? -1 : 0;
            if (k == u"NORTE") capas.Capa_Datos[c].Activa = f.norte ? -1 : 0;
        }
        Doc.Dibujos[formato].Nombre = nombre;
        // Its extents, which give the printed sheet's width, are taken from what it holds, its
        // paper edge included, not trusted from the library file.
        Doc.Dibujo_Actual = formato;
        int16_t solo = -1;
        Quiloma_Lee1(solo);
        Formato_Extension();
        Quiloma_Haz1();
        Doc.Dibujo_Actual = actual;
        int16_t q = 0;
        Quiloma_Lee1(q);
        Arbol_de_Trabajo();
        Bloques_Insercion.Bloque_Codigo_Pendiente = QStringLiteral("**") + nombre + f.cola;
        Bloque_Insercion_Empieza(formato, QString());
    });
}

} // namespace qlm
