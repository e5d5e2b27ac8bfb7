/*
 * Holds a fixed table of CAD products and answers questions about it by linear search. The table
 * is built on first use and shared by the look-ups, which return pointers into it or nullptr.
 * Choosing a product finds its row by code, then lets the row's 32-bit rule and the system's bits
 * decide the text, code and message returned. Nothing here shows a message or stores the choice:
 * the caller acts on the returned structure.
 */
#include "kernels/cad_productos.h"

namespace qlm {

const std::vector<Cad_Producto>& Cad_Productos() {
    auto z = [](int c, const char* t, const char* f, int en32 = 0, bool silencio = false) {
        return Cad_Producto{c, QString::fromUtf8(t), QString::fromUtf8(f), en32, silencio};
    };
    // Built once and never changed, so pointers to its rows stay valid until the program's statics
    // are destroyed. A positive fourth value must be the code of another row.
    static const std::vector<Cad_Producto> t = {
        z(7124, "GstarCAD 2019(x32)", "", -2),
        z(7115, "ZWCAD Classic", "ZWCAD"),
        z(7141, "ZWCAD 2017(x32)", "ZWCad"),
        z(7142, "ZWCAD 2017(x64)", "ZWCAD", 7141, true),
        z(7128, "ZWCAD 2018(x32)", "ZWCad"),
        z(7129, "ZWCAD 2018(x64)", "ZWCAD", 7128),
        z(7133, "ZWCAD 2019(x32)", "ZWCAD"),
        z(7134, "ZWCAD 2019(x64)", "ZWCAD", 7133),
        z(7143, "ZWCAD 2020(x32)", "ZWCAD"),
        z(7144, "ZWCAD 2020(x64)", "ZWCAD", 7143),
        z(7146, "ZWCAD 2021(x64)", "ZWCAD"),
        z(7114, "AutoCad 2000-2(x32)", "AutoCad"),
        z(7113, "AutoCad 2004-6(x32)", "AutoCad"),
        z(7112, "AutoCad 2007-9(x32)", "AutoCad"),
        z(7122, "AutoCad 2007-9(x64)", "AutoCad", 7112),
        z(7111, "AutoCad 2010-12(x32)", "AutoCad"),
        z(7116, "AutoCad 2010-12(x64)", "AutoCad", 7111),
        z(7117, "AutoCad 2013-14(x32)", "AutoCad"),
        z(7118, "AutoCad 2013-14(x64)", "AutoCad", 7117),
        z(7119, "AutoCad 2015-16(x32)", "AutoCad"),
        z(7121, "AutoCad 2015-16(x64)", "AutoCad", 7119),
        z(7125, "AutoCad 2017(x32)", "AutoCad"),
        z(7123, "AutoCad 2017(x64)", "AutoCad", 7125),
        z(7127, "AutoCad 2018(x32)", "AutoCad"),
        z(7126, "AutoCad 2018(x64)v1", "AutoCad", 7127),
        z(7131, "AutoCad 2018(x64)v2", "AutoCad", 7127),
        z(7132, "AutoCad 2019(x64)", "AutoCad", -1),
        z(7145, "AutoCad 2020(x64)", "AutoCad", -1),
        z(7147, "AutoCad 2021(x64)", "AutoCad", -1),
    };
    return t;
}

const Cad_Producto* Cad_Producto_De(int codigo) {
    for (const Cad_Producto& p : Cad_Productos())
        if (p.Codigo == codigo) return &p;
    return nullptr;
}

// The match is exact and case-sensitive, so a text altered by Cad_Version_Mostrada finds no row.
const Cad_Producto* Cad_Producto_De(const QString& texto) {
    for (const Cad_Producto& p : Cad_Productos())
        if (p.Texto == texto) return &p;
    return nullptr;
}

Cad_Eleccion Cad_Elige(int codigo, const QString& bits) {
    Cad_Eleccion r;
    r.Codigo = codigo;
    const Cad_Producto* p = Cad_Producto_De(codigo);
    if (!p) return r;
    // Any value other than "32" counts as a 64-bit system.
    const bool de32 = bits == QLatin1String("32");
    if (!de32) {
        if (p->En_32 == -2) return r;   // GstarCAD: nothing on a 64-bit system
        r.Elige = true;
        r.Texto = p->Texto;
        return r;
    }
    const QString titulo = QStringLiteral("Conectar con ") + p->Texto + QStringLiteral(":");
    if (p->En_32 == -1) {
        r.Rechazada = true;
        r.Mensaje = QStringLiteral("No puedes ejecutar aplicaciones de 64 bit");
        r.Titulo = titulo;
        return r;
    }
    r.Elige = true;
    r.Texto = p->Texto;
    // On 32 bits, 7129 gives code 7128, the text "ZWCAD 2018(x32)" and a message titled with the
    // x64 text. The silent 7142 takes the text of 7141 but keeps its own code and sets no message.
    if (p->En_32 > 0) {
        const Cad_Producto* gemelo = Cad_Producto_De(p->En_32);
        r.Texto = gemelo ? gemelo->Texto : p->Texto;
        if (!p->Silencioso) {
            r.Codigo = p->En_32;
            r.Mensaje = QStringLiteral("No puedes ejecutar aplicaciones de 64 bit, la cambiamos a 32bit");
            r.Titulo = titulo;
        }
    }
    return r;
}

QString Cad_Version_Mostrada(const QString& texto) {
    if (texto == QLatin1String("ZWCAD 2021(x64)")) return QStringLiteral("ZWCAD 2021-2024(x64/x32)");
    if (texto == QLatin1String("AutoCad 2021(x64)")) return QStringLiteral("AutoCad 2021-2024(x64)");
    return texto;
}

} // namespace qlm
