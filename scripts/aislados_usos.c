/* Reads one unity batch with libclang and prints, for every file of the project that the batch
 * reads, where what it uses is declared: for each name, type or macro written in the file, the
 * files of the declaration lookup found, of the first declaration and of the definition, with the
 * entity's USR; for each object, parameter, base or value of a class type, and the template
 * arguments of such a type, and for each class or enumeration named as the scope of a name, the
 * file of its definition, since such a use may need it complete; for each call that leaves arguments to their defaults, the file of the
 * declaration that gives them; and for each function a template makes for the file (a function
 * template's specialization, a member of a class template's), what of the project its body uses,
 * at any depth, since a dependent call finds some of it only where the file instantiates it. It
 * prints too what each using at namespace scope opens to the files after it, and each name a file
 * writes unqualified that lookup finds only through such a using.
 * scripts/aislados compares these with what each source includes.
 *
 *   aislados_usos ROOT BATCH [compiler flags...]
 *   aislados_usos --pch OUT ROOT HEADER [compiler flags...]
 *
 * Prints "U<TAB>file<TAB>usr<TAB>used-file..." once per use (any one of the used files serves);
 * "K<TAB>file<TAB>usr" for each declaration in a file of the project, forward declarations
 * included (any one of them serves too); "I<TAB>file<TAB>included-file" for each #include read;
 * "D<TAB>file<TAB>n<TAB>namespace" for a using-directive at namespace scope and
 * "D<TAB>file<TAB>d<TAB>entity..." for a using-declaration there, by USR;
 * "N<TAB>file<TAB>name<TAB>entity<TAB>namespace..." for each name written unqualified from
 * outside its namespace with nothing of the file's text opening it (the namespaces are those whose
 * using-directive would find it); and "E<TAB>file<TAB>message" for each error, and for a default
 * argument whose declaration it cannot place (the batch's reading of such a file cannot be
 * trusted). Only the files under ROOT are followed. With --pch it saves a precompiled header of
 * HEADER to OUT for the batches that force it and prints its "I" lines. */
#include <clang-c/Index.h>
#include <limits.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static const char* raiz;
static size_t largo_raiz;

/* Files met, by libclang's handle: their real path and whether they lie under the root. */
typedef struct {
    CXFile f;
    char* ruta;
    int propio;
} Fichero;
static Fichero* ficheros;
static size_t n_ficheros, cap_ficheros;
static int64_t* tabla_ficheros; /* open addressing over ficheros, by handle */
static size_t cap_tabla_ficheros;

static size_t mezcla(uintptr_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    return (size_t)x;
}

static void crece_ficheros(void);

static int64_t fichero(CXFile f) {
    if (!f) return -1;
    if (n_ficheros * 2 >= cap_tabla_ficheros) crece_ficheros();
    size_t i = mezcla((uintptr_t)f) & (cap_tabla_ficheros - 1);
    while (tabla_ficheros[i] >= 0) {
        if (ficheros[tabla_ficheros[i]].f == f) return tabla_ficheros[i];
        i = (i + 1) & (cap_tabla_ficheros - 1);
    }
    if (n_ficheros == cap_ficheros) {
        cap_ficheros = cap_ficheros ? cap_ficheros * 2 : 256;
        ficheros = realloc(ficheros, cap_ficheros * sizeof *ficheros);
    }
    CXString nombre = clang_getFileName(f);
    char real[PATH_MAX];
    const char* c = clang_getCString(nombre);
    const char* r = realpath(c, real) ? real : c;
    Fichero nuevo = {f, strdup(r), strncmp(r, raiz, largo_raiz) == 0 && r[largo_raiz] == '/'};
    clang_disposeString(nombre);
    ficheros[n_ficheros] = nuevo;
    tabla_ficheros[i] = (int64_t)n_ficheros;
    return (int64_t)n_ficheros++;
}

static void crece_ficheros(void) {
    size_t cap = cap_tabla_ficheros ? cap_tabla_ficheros * 2 : 1024;
    free(tabla_ficheros);
    tabla_ficheros = malloc(cap * sizeof *tabla_ficheros);
    for (size_t i = 0; i < cap; ++i) tabla_ficheros[i] = -1;
    cap_tabla_ficheros = cap;
    for (size_t k = 0; k < n_ficheros; ++k) {
        size_t i = mezcla((uintptr_t)ficheros[k].f) & (cap - 1);
        while (tabla_ficheros[i] >= 0) i = (i + 1) & (cap - 1);
        tabla_ficheros[i] = (int64_t)k;
    }
}

/* Uses already printed: the using file and up to three files any one of which serves. */
typedef struct {
    int32_t a[6];
} Uso;
static Uso* usos;
static size_t n_usos, cap_usos;

static size_t mezcla_uso(const Uso* u) {
    return mezcla(((uint64_t)(uint32_t)u->a[0] << 32 | (uint32_t)u->a[1]) ^
                  mezcla((uint64_t)(uint32_t)u->a[2] << 32 | (uint32_t)u->a[3]) ^
                  mezcla((uint64_t)(uint32_t)u->a[4] << 32 | (uint32_t)u->a[5]));
}

static int nuevo_uso(Uso u) {
    if (n_usos * 2 >= cap_usos) {
        size_t cap = cap_usos ? cap_usos * 2 : 4096;
        Uso* nueva = malloc(cap * sizeof *nueva);
        for (size_t k = 0; k < cap; ++k) nueva[k].a[0] = -1;
        for (size_t k = 0; k < cap_usos; ++k)
            if (usos[k].a[0] >= 0) {
                size_t i = mezcla_uso(&usos[k]) & (cap - 1);
                while (nueva[i].a[0] >= 0) i = (i + 1) & (cap - 1);
                nueva[i] = usos[k];
            }
        free(usos);
        usos = nueva;
        cap_usos = cap;
    }
    size_t i = mezcla_uso(&u) & (cap_usos - 1);
    while (usos[i].a[0] >= 0) {
        if (memcmp(&usos[i], &u, sizeof u) == 0) return 0;
        i = (i + 1) & (cap_usos - 1);
    }
    usos[i] = u;
    ++n_usos;
    return 1;
}

static uint64_t fnv(const char* t) {
    uint64_t h = 1469598103934665603ULL;
    for (; *t; ++t) h = (h ^ (unsigned char)*t) * 1099511628211ULL;
    return h;
}

/* A use in file `uso` of what is declared in any of the files b, c, d (-1: none) or wherever the
   entity `usr` is declared (K lines). */
static void anota_de(int64_t uso, int64_t b, int64_t c, int64_t d, const char* usr) {
    if (uso < 0 || b == uso || c == uso || d == uso || (b < 0 && c < 0 && d < 0)) return;
    if (c == b) c = -1;
    if (d == b || d == c) d = -1;
    const uint64_t h = usr && *usr ? fnv(usr) : 0;
    Uso u = {{(int32_t)uso, (int32_t)b, (int32_t)c, (int32_t)d, (int32_t)(h >> 32), (int32_t)h}};
    if (!nuevo_uso(u)) return;
    printf("U\t%s\t%s", ficheros[uso].ruta, usr && *usr ? usr : "-");
    for (int k = 1; k < 4; ++k)
        if (u.a[k] >= 0) printf("\t%s", ficheros[u.a[k]].ruta);
    printf("\n");
}

static void anota(int64_t uso, int64_t usado) { anota_de(uso, usado, -1, -1, NULL); }

/* Texts already printed (namespace lines), by hash: each is printed once. */
static uint64_t* impresos;
static size_t n_impresos, cap_impresos;

static int nuevo_texto(const char* t) {
    uint64_t h = fnv(t);
    if (h == 0) h = 1;
    if (n_impresos * 2 >= cap_impresos) {
        size_t cap = cap_impresos ? cap_impresos * 2 : 1024;
        uint64_t* nueva = calloc(cap, sizeof *nueva);
        for (size_t k = 0; k < cap_impresos; ++k)
            if (impresos[k]) {
                size_t i = mezcla(impresos[k]) & (cap - 1);
                while (nueva[i]) i = (i + 1) & (cap - 1);
                nueva[i] = impresos[k];
            }
        free(impresos);
        impresos = nueva;
        cap_impresos = cap;
    }
    size_t i = mezcla(h) & (cap_impresos - 1);
    while (impresos[i]) {
        if (impresos[i] == h) return 0;
        i = (i + 1) & (cap_impresos - 1);
    }
    impresos[i] = h;
    ++n_impresos;
    return 1;
}

static int64_t fichero_de(CXCursor c) {
    CXFile f;
    clang_getExpansionLocation(clang_getCursorLocation(c), &f, NULL, NULL, NULL);
    return fichero(f);
}

/* The file of the definition of a class the type holds by value, and (with `argumentos`) of the
   classes its template arguments hold by value: what using a value of the type may need. */
static void tipo_completo(int64_t uso, CXType t, int hondo, int propio, int argumentos) {
    if (hondo > 6) return;
    t = clang_getCanonicalType(t);
    switch (t.kind) {
    case CXType_ConstantArray:
    case CXType_IncompleteArray:
    case CXType_VariableArray:
    case CXType_DependentSizedArray:
        tipo_completo(uso, clang_getArrayElementType(t), hondo + 1, propio, argumentos);
        return;
    case CXType_Record:
    case CXType_Enum: {
        if (propio) {
            CXCursor def = clang_getCursorDefinition(clang_getTypeDeclaration(t));
            if (!clang_Cursor_isNull(def)) anota(uso, fichero_de(def));
        }
        if (!argumentos) return;
        int n = clang_Type_getNumTemplateArguments(t);
        for (int i = 0; i < n; ++i) {
            CXType a = clang_Type_getTemplateArgumentAsType(t, (unsigned)i);
            if (a.kind != CXType_Invalid) tipo_completo(uso, a, hondo + 1, 1, 1);
        }
        return;
    }
    default:
        return;
    }
}

static enum CXChildVisitResult inclusiones(CXCursor c, CXCursor padre, CXClientData datos) {
    (void)padre;
    (void)datos;
    if (clang_getCursorKind(c) == CXCursor_InclusionDirective) {
        const int64_t de = fichero_de(c), a = fichero(clang_getIncludedFile(c));
        if (de >= 0 && a >= 0) printf("I\t%s\t%s\n", ficheros[de].ruta, ficheros[a].ruta);
    }
    return CXChildVisit_Continue;
}

/* The batch being read, for the text of its files. */
static CXTranslationUnit unidad;

/* Whether "::" follows the cursor's text, past blanks: a class or enumeration named as the scope
   of a name (a static function called, a nested type, an enumerator), which needs it complete
   even when what the name finds is declared elsewhere (in a base). */
static int es_calificador(CXCursor c) {
    CXFile f;
    unsigned o;
    clang_getFileLocation(clang_getRangeEnd(clang_getCursorExtent(c)), &f, NULL, NULL, &o);
    size_t n = 0;
    const char* t = f ? clang_getFileContents(unidad, f, &n) : NULL;
    if (!t) return 0;
    while (o < n && (t[o] == ' ' || t[o] == '\t' || t[o] == '\n' || t[o] == '\r')) ++o;
    return o + 1 < n && t[o] == ':' && t[o + 1] == ':';
}

/* Where the last namespace or class named as a qualifier ended ("a::b::" of a::b::c). */
static CXFile fin_calificador;
static unsigned offset_fin_calificador;

/* Where the text of a location was written: in the file for a macro's argument, in the macro's
   definition for the macro's own text. */
static void escrito(CXSourceLocation l, CXFile* f, unsigned* o) {
    clang_getFileLocation(l, f, NULL, NULL, o);
}

/* Whether the cursor is a name the file writes without a qualifier (a reference to a namespace or
   class just before it or, for a name in an expression, text of its own before the name). A name
   a macro of the project writes is the file's that expands it, one an outside macro writes is
   that macro's; other cursors (calls, members, declarations) name nothing a using could find. */
static int sin_calificar(CXCursor c, enum CXCursorKind k) {
    if (k != CXCursor_NamespaceRef && k != CXCursor_TypeRef && k != CXCursor_TemplateRef &&
        k != CXCursor_DeclRefExpr && k != CXCursor_OverloadedDeclRef)
        return 0;
    CXFile f, fx;
    unsigned o;
    const CXSourceLocation l = clang_getCursorLocation(c);
    escrito(l, &f, &o);
    clang_getExpansionLocation(l, &fx, NULL, NULL, NULL);
    if (!clang_File_isEqual(f, fx)) {
        const int64_t ef = fichero(f);
        if (ef < 0 || !ficheros[ef].propio) return 0;
    }
    if (k == CXCursor_NamespaceRef || k == CXCursor_TypeRef || k == CXCursor_TemplateRef) {
        CXFile fe;
        unsigned oe;
        escrito(clang_getRangeEnd(clang_getCursorExtent(c)), &fe, &oe);
        const int calificado = clang_File_isEqual(f, fin_calificador) && o == offset_fin_calificador + 2;
        fin_calificador = fe;
        offset_fin_calificador = oe;
        return !calificado;
    }
    CXFile fi;
    unsigned oi;
    escrito(clang_getRangeStart(clang_getCursorExtent(c)), &fi, &oi);
    return !clang_File_isEqual(fi, f) || oi == o;
}

/* What a name written here finds without a qualifier: the namespaces the cursor being visited
   lies in, and those a using-directive of an enclosing block opens, with the entities a
   using-declaration of such a block names. None of these is a using before the file. */
#define MAX_ABIERTOS 256
static CXCursor abiertos[MAX_ABIERTOS];
static int n_abiertos;

static void abre(CXCursor c) {
    if (n_abiertos < MAX_ABIERTOS) abiertos[n_abiertos] = clang_getCanonicalCursor(c);
    ++n_abiertos;
}

static int abierto(CXCursor c) {
    const CXCursor e = clang_getCanonicalCursor(c);
    for (int i = 0; i < n_abiertos && i < MAX_ABIERTOS; ++i)
        if (clang_equalCursors(abiertos[i], e)) return 1;
    return 0;
}

/* The namespace a using-directive names: the last namespace its text names. */
static enum CXChildVisitResult ultimo_espacio(CXCursor c, CXCursor padre, CXClientData datos) {
    (void)padre;
    if (clang_getCursorKind(c) == CXCursor_NamespaceRef) {
        CXCursor r = clang_getCursorReferenced(c);
        while (clang_getCursorKind(r) == CXCursor_NamespaceAlias) {
            CXCursor sig = clang_getNullCursor();
            clang_visitChildren(r, ultimo_espacio, &sig);
            if (clang_Cursor_isNull(sig)) break;
            r = sig;
        }
        *(CXCursor*)datos = r;
    }
    return CXChildVisit_Continue;
}

static CXCursor espacio_nombrado(CXCursor directiva) {
    CXCursor r = clang_getNullCursor();
    clang_visitChildren(directiva, ultimo_espacio, &r);
    return r;
}

/* What a using-directive or using-declaration opens. */
static void abre_using(CXCursor c) {
    if (clang_getCursorKind(c) == CXCursor_UsingDirective) {
        abre(espacio_nombrado(c));
        return;
    }
    const unsigned n = clang_getNumOverloadedDecls(clang_getCursorReferenced(c));
    for (unsigned i = 0; i < n; ++i)
        abre(clang_getOverloadedDecl(clang_getCursorReferenced(c), i));
}

static void imprime_usr(const char* antes, CXCursor c) {
    CXString usr = clang_getCursorUSR(c);
    printf("%s%s", antes, clang_getCString(usr));
    clang_disposeString(usr);
}

/* A using-directive or using-declaration at namespace scope: it opens to every file after it what
   it names. "D<TAB>file<TAB>n<TAB>namespace" or "D<TAB>file<TAB>d<TAB>entity..." by USR. */
static void using_de_espacio(int64_t uso, CXCursor c) {
    printf("D\t%s", ficheros[uso].ruta);
    if (clang_getCursorKind(c) == CXCursor_UsingDirective)
        imprime_usr("\tn\t", espacio_nombrado(c));
    else {
        printf("\td");
        const CXCursor r = clang_getCursorReferenced(c);
        const unsigned n = clang_getNumOverloadedDecls(r);
        for (unsigned i = 0; i < n; ++i)
            imprime_usr("\t", clang_getCanonicalCursor(clang_getOverloadedDecl(r, i)));
    }
    printf("\n");
}

/* For a name written unqualified: "N<TAB>file<TAB>name<TAB>entity<TAB>namespace..." with the USRs
   of the entity and of each namespace whose using-directive would let lookup find it: the one it
   is a name of, and around it while that one is inline. A class's member, a local or a name that
   what is open here finds needs no using; an unscoped enumerator is a name of its enumeration's
   namespace, and a name of an unnamed namespace one of the namespace around it. */
static void nombra_espacio(int64_t uso, CXCursor r) {
    if (clang_Cursor_isNull(r) || clang_isInvalid(clang_getCursorKind(r)) || abierto(r)) return;
    CXCursor p = clang_getCursorSemanticParent(r);
    if (clang_getCursorKind(p) == CXCursor_EnumDecl && !clang_EnumDecl_isScoped(p))
        p = clang_getCursorSemanticParent(p);
    while (clang_getCursorKind(p) == CXCursor_Namespace && clang_Cursor_isAnonymous(p))
        p = clang_getCursorSemanticParent(p);
    char linea[4096];
    CXString nombre = clang_getCursorSpelling(r), usr = clang_getCursorUSR(clang_getCanonicalCursor(r));
    int n = snprintf(linea, sizeof linea, "N\t%s\t%s\t%s", ficheros[uso].ruta,
                     clang_getCString(nombre), clang_getCString(usr));
    clang_disposeString(nombre);
    clang_disposeString(usr);
    for (;;) {
        if (clang_getCursorKind(p) != CXCursor_Namespace || abierto(p)) return;
        CXString e = clang_getCursorUSR(p);
        if (n > 0 && (size_t)n < sizeof linea)
            n += snprintf(linea + n, sizeof linea - (size_t)n, "\t%s", clang_getCString(e));
        clang_disposeString(e);
        if (!clang_Cursor_isInlineNamespace(p)) break;
        p = clang_getCursorSemanticParent(p);
    }
    if (n <= 0 || (size_t)n + 2 > sizeof linea) return;
    linea[n] = '\n';
    linea[n + 1] = 0;
    if (nuevo_texto(linea)) fputs(linea, stdout);
}

/* A literal's suffix ("2.5"s) names its operator without a qualifier. */
static int literal(CXCursor r) {
    if (clang_getCursorKind(r) != CXCursor_FunctionDecl) return 0;
    CXString nombre = clang_getCursorSpelling(r);
    const int es = strncmp(clang_getCString(nombre), "operator\"\"", 10) == 0;
    clang_disposeString(nombre);
    return es;
}

static int builtin(CXCursor r) {
    CXString usr = clang_getCursorUSR(r);
    const int es = strncmp(clang_getCString(usr), "c:@F@__builtin_", 15) == 0;
    clang_disposeString(usr);
    return es;
}

static enum CXChildVisitResult visita(CXCursor c, CXCursor padre, CXClientData datos);

static int funcion(CXCursor r) {
    const enum CXCursorKind k = clang_getCursorKind(r);
    return k == CXCursor_FunctionDecl || k == CXCursor_CXXMethod || k == CXCursor_Constructor ||
           k == CXCursor_Destructor || k == CXCursor_ConversionFunction;
}

static enum CXChildVisitResult expresion(CXCursor c, CXCursor padre, CXClientData datos) {
    (void)padre;
    if (!clang_isExpression(clang_getCursorKind(c))) return CXChildVisit_Continue;
    *(CXCursor*)datos = c;
    return CXChildVisit_Break;
}

/* A call that leaves arguments to their defaults uses the declaration that gives them, wherever
   lookup found the function: a redeclaration may add them. The callee's parameter holds its
   default as written, also when it is inherited from an earlier declaration. A default the reader
   cannot place is an error of the file: whoever reads it is compiled alone. With `fuera` 0 only a
   default written in the project counts. */
static void por_defecto(int64_t uso, CXCursor llamada, CXCursor r, int fuera) {
    if (!funcion(r)) return;
    const int n = clang_Cursor_getNumArguments(llamada), np = clang_Cursor_getNumArguments(r);
    /* The defaults are the last arguments, with no text of their own (the 0 that a postfix ++
       passes has none either, but is a literal); a member operator's call counts its object as
       the first argument. */
    for (int i = n - 1; i >= 0 && np >= 0 && n - i <= np; --i) {
        const CXCursor a = clang_Cursor_getArgument(llamada, (unsigned)i);
        if (clang_getCursorKind(a) != CXCursor_UnexposedExpr ||
            !clang_Range_isNull(clang_getCursorExtent(a)))
            return;
        CXCursor valor = clang_getNullCursor();
        clang_visitChildren(clang_Cursor_getArgument(r, (unsigned)(i - (n - np))), expresion, &valor);
        if (!clang_Cursor_isNull(valor)) {
            const int64_t f = fichero_de(valor);
            if (fuera || (f >= 0 && ficheros[f].propio)) anota(uso, f);
            continue;
        }
        CXString nombre = clang_getCursorSpelling(r);
        printf("E\t%s\tno default argument found for %s's argument %d\n", ficheros[uso].ruta,
               clang_getCString(nombre), i + 1);
        clang_disposeString(nombre);
    }
}

static void usa(int64_t uso, CXCursor c, CXCursor r, int fuera);

/* Function bodies instantiated for a file, once each: the file, and the function. */
typedef struct {
    int64_t uso;
    CXCursor f;
} Instancia;
static Instancia* instancias;
static size_t n_instancias, cap_instancias;

static size_t mezcla_instancia(int64_t uso, CXCursor f) {
    return mezcla((uint64_t)uso << 32 ^ clang_hashCursor(f));
}

static int nueva_instancia(int64_t uso, CXCursor f) {
    if (n_instancias * 2 >= cap_instancias) {
        size_t cap = cap_instancias ? cap_instancias * 2 : 1024;
        Instancia* nueva = malloc(cap * sizeof *nueva);
        for (size_t k = 0; k < cap; ++k) nueva[k].uso = -1;
        for (size_t k = 0; k < cap_instancias; ++k)
            if (instancias[k].uso >= 0) {
                size_t i = mezcla_instancia(instancias[k].uso, instancias[k].f) & (cap - 1);
                while (nueva[i].uso >= 0) i = (i + 1) & (cap - 1);
                nueva[i] = instancias[k];
            }
        free(instancias);
        instancias = nueva;
        cap_instancias = cap;
    }
    size_t i = mezcla_instancia(uso, f) & (cap_instancias - 1);
    while (instancias[i].uso >= 0) {
        if (instancias[i].uso == uso && clang_equalCursors(instancias[i].f, f)) return 0;
        i = (i + 1) & (cap_instancias - 1);
    }
    instancias[i] = (Instancia){uso, f};
    ++n_instancias;
    return 1;
}

static enum CXChildVisitResult en_instancia(CXCursor c, CXCursor padre, CXClientData datos) {
    (void)padre;
    const enum CXCursorKind k = clang_getCursorKind(c);
    if (!clang_isExpression(k) && !clang_isReference(k)) return CXChildVisit_Recurse;
    const int64_t uso = *(const int64_t*)datos;
    const CXCursor r = clang_getCursorReferenced(c);
    /* A parameter or local of the body is the template's own. */
    const CXCursor p = clang_getCursorSemanticParent(r);
    if (clang_isDeclaration(clang_getCursorKind(r)) && clang_getCursorKind(r) != CXCursor_Namespace &&
        !funcion(p) && clang_getCursorKind(p) != CXCursor_FunctionTemplate)
        usa(uso, c, r, 0);
    return CXChildVisit_Recurse;
}

/* A function that a template makes for this file (a function template's specialization, a
   member of a class template's): what its body uses is the file's to find at the point of
   instantiation, where a dependent call finds by its arguments functions that the template's own
   headers never declare. What it uses of the project counts as used by the file, and the bodies
   it instantiates in turn. */
static void instancia(int64_t uso, CXCursor r) {
    if (!funcion(r) || clang_Cursor_isNull(clang_getSpecializedCursorTemplate(r))) return;
    const CXCursor def = clang_getCursorDefinition(r);
    if (clang_Cursor_isNull(def) || !nueva_instancia(uso, clang_getCanonicalCursor(def))) return;
    clang_visitChildren(def, en_instancia, &uso);
}

/* The cursor c's use of the entity r: it is declared where lookup found it, where it was first
   declared, or where it is defined, and any of them in view serves. With `fuera` 0 (in an
   instantiated body) only an entity of the project counts. A builtin is declared where it is first
   used. */
static void usa(int64_t uso, CXCursor c, CXCursor r, int fuera) {
    if (builtin(r)) return;
    const CXCursor def = clang_getCursorDefinition(r);
    const int64_t hallada = fichero_de(r), primera = fichero_de(clang_getCanonicalCursor(r)),
                  definida = clang_Cursor_isNull(def) ? -1 : fichero_de(def);
    if (fuera || (hallada >= 0 && ficheros[hallada].propio) ||
        (primera >= 0 && ficheros[primera].propio) || (definida >= 0 && ficheros[definida].propio)) {
        CXString usr = clang_getCursorUSR(r);
        anota_de(uso, hallada, primera, definida, clang_getCString(usr));
        clang_disposeString(usr);
    }
    if (clang_getCursorKind(c) == CXCursor_CallExpr) por_defecto(uso, c, r, fuera);
    instancia(uso, r);
}

/* A namespace's or block's children, with what it opens closed again at its end. */
static void visita_ambito(CXCursor c, int espacio) {
    const int antes = n_abiertos;
    if (espacio) abre(c);
    clang_visitChildren(c, visita, NULL);
    n_abiertos = antes;
}

static enum CXChildVisitResult visita(CXCursor c, CXCursor padre, CXClientData datos) {
    (void)datos;
    const int64_t uso = fichero_de(c);
    if (uso < 0 || !ficheros[uso].propio) return CXChildVisit_Continue;
    const enum CXCursorKind k = clang_getCursorKind(c);
    if (k == CXCursor_InclusionDirective) return CXChildVisit_Continue;
    if (clang_isDeclaration(k)) {
        /* Where each entity is declared, forward declarations included. */
        const enum CXCursorKind kp = clang_getCursorKind(clang_getCursorSemanticParent(c));
        if (kp == CXCursor_TranslationUnit || kp == CXCursor_Namespace ||
            kp == CXCursor_ClassDecl || kp == CXCursor_StructDecl || kp == CXCursor_ClassTemplate) {
            CXString usr = clang_getCursorUSR(c);
            if (*clang_getCString(usr))
                printf("K\t%s\t%s\n", ficheros[uso].ruta, clang_getCString(usr));
            clang_disposeString(usr);
        }
    }
    if (k == CXCursor_UsingDirective || k == CXCursor_UsingDeclaration) {
        const enum CXCursorKind kp = clang_getCursorKind(padre);
        if (kp == CXCursor_TranslationUnit || kp == CXCursor_Namespace) using_de_espacio(uso, c);
        else abre_using(c);
    }
    CXCursor r = clang_getCursorReferenced(c);
    const enum CXCursorKind kr = clang_isInvalid(clang_getCursorKind(r)) ? CXCursor_InvalidCode
                                                                           : clang_getCursorKind(r);
    const int libre = sin_calificar(c, k) || (k == CXCursor_CallExpr && literal(r));
    if (libre) nombra_espacio(uso, k == CXCursor_OverloadedDeclRef && clang_getNumOverloadedDecls(c)
                                       ? clang_getOverloadedDecl(c, 0)
                                       : r);
    /* A namespace is open to whoever names it: its first opening in the batch says nothing. */
    if (kr == CXCursor_MacroDefinition) anota(uso, fichero_de(r));
    else if (kr != CXCursor_InvalidCode && kr != CXCursor_Namespace)
        usa(uso, c, r, 1);
    /* What needs a class complete: an object, parameter or base of it, a call that returns it by
       value, any other value of it, and the template arguments of a template's specialization
       whose members a value uses. A field needs its own class complete, not its template
       arguments (a vector of a class declared ahead); a name or member, its template arguments
       only (the member names its class's definition, and the name's type is checked where it is
       declared). */
    if (k == CXCursor_VarDecl || k == CXCursor_ParmDecl || k == CXCursor_CXXBaseSpecifier)
        tipo_completo(uso, clang_getCursorType(c), 0, 1, 1);
    else if (k == CXCursor_TypeRef && es_calificador(c))
        tipo_completo(uso, clang_getCursorType(c), 0, 1, 0);
    else if (k == CXCursor_FieldDecl)
        tipo_completo(uso, clang_getCursorType(c), 0, 1, 0);
    else if (k == CXCursor_DeclRefExpr || k == CXCursor_MemberRefExpr)
        tipo_completo(uso, clang_getCursorType(c), 0, 0, 1);
    else if (k == CXCursor_CallExpr) {
        const enum CXTypeKind rk = clang_getCanonicalType(clang_getCursorResultType(r)).kind;
        const int referencia = !clang_Cursor_isNull(r) &&
                               (rk == CXType_LValueReference || rk == CXType_RValueReference);
        tipo_completo(uso, clang_getCursorType(c), 0, !referencia, 1);
    } else if (clang_isExpression(k))
        tipo_completo(uso, clang_getCursorType(c), 0, 1, 1);
    if (k == CXCursor_Namespace || k == CXCursor_CompoundStmt) {
        visita_ambito(c, k == CXCursor_Namespace);
        return CXChildVisit_Continue;
    }
    return CXChildVisit_Recurse;
}

/* Reads FILE (argv[1]) with the compiler flags after it, ROOT (argv[0]) being the project's folder. */
static CXTranslationUnit lee(CXIndex indice, int argc, char** argv, unsigned opciones) {
    raiz = argv[0];
    largo_raiz = strlen(raiz);
    CXTranslationUnit tu = NULL;
    const enum CXErrorCode e = clang_parseTranslationUnit2(
        indice, argv[1], (const char* const*)argv + 2, argc - 2, NULL, 0,
        CXTranslationUnit_DetailedPreprocessingRecord | opciones, &tu);
    if (e == CXError_Success && tu) return tu;
    fprintf(stderr, "aislados_usos: libclang could not read %s (%d)\n", argv[1], (int)e);
    return NULL;
}

/* Prints each error of the reading, as "E" lines or (`lineas` 0) to the error output; how many. */
static int errores(CXTranslationUnit tu, int lineas) {
    int cuantos = 0;
    for (unsigned i = 0, n = clang_getNumDiagnostics(tu); i < n; ++i) {
        CXDiagnostic d = clang_getDiagnostic(tu, i);
        if (clang_getDiagnosticSeverity(d) >= CXDiagnostic_Error) {
            CXString texto = clang_formatDiagnostic(d, CXDiagnostic_DisplaySourceLocation);
            if (lineas) {
                CXFile f;
                clang_getExpansionLocation(clang_getDiagnosticLocation(d), &f, NULL, NULL, NULL);
                const int64_t k = fichero(f);
                printf("E\t%s\t%s\n", k >= 0 ? ficheros[k].ruta : "", clang_getCString(texto));
            } else
                fprintf(stderr, "%s\n", clang_getCString(texto));
            clang_disposeString(texto);
            ++cuantos;
        }
        clang_disposeDiagnostic(d);
    }
    return cuantos;
}

/* Makes a precompiled header of HEADER for the batches that force it, and prints the #includes it
   reads: "aislados_usos --pch OUT ROOT HEADER [compiler flags...]". */
static int precompila(int argc, char** argv) {
    CXIndex indice = clang_createIndex(0, 0);
    CXTranslationUnit tu = lee(indice, argc - 3, argv + 3,
                               CXTranslationUnit_ForSerialization | CXTranslationUnit_Incomplete);
    int fallo = !tu || errores(tu, 0) > 0;
    if (!fallo) {
        clang_visitChildren(clang_getTranslationUnitCursor(tu), inclusiones, NULL);
        fallo = clang_saveTranslationUnit(tu, argv[2], clang_defaultSaveOptions(tu)) !=
                CXSaveError_None;
    }
    if (fallo) fprintf(stderr, "aislados_usos: no precompiled header made of %s\n", argv[4]);
    if (tu) clang_disposeTranslationUnit(tu);
    clang_disposeIndex(indice);
    return fallo;
}

int main(int argc, char** argv) {
    if (argc >= 5 && strcmp(argv[1], "--pch") == 0) return precompila(argc, argv);
    if (argc < 3) {
        fprintf(stderr, "usage: aislados_usos ROOT BATCH [compiler flags...]\n"
                        "       aislados_usos --pch OUT ROOT HEADER [compiler flags...]\n");
        return 2;
    }
    CXIndex indice = clang_createIndex(0, 0);
    CXTranslationUnit tu = lee(indice, argc - 1, argv + 1, CXTranslationUnit_KeepGoing);
    if (!tu) return 1;
    unidad = tu;
    errores(tu, 1);
    clang_visitChildren(clang_getTranslationUnitCursor(tu), inclusiones, NULL);
    clang_visitChildren(clang_getTranslationUnitCursor(tu), visita, NULL);
    clang_disposeTranslationUnit(tu);
    clang_disposeIndex(indice);
    return 0;
}
