# Builds the translation files into the program: writes a C++ source with,
# by language code, the translations of the contexts that the shared code
# translates itself (CONTEXTS), for commands/translations.cpp. Empty
# translations and those no longer used are left out, so that their German
# shows. Run by the build:
#   cmake -DOUTPUT=<translation_files.cpp> -DFILES=<orbivast_en.ts;...> -DCONTEXTS=<Orbivast;...>
#         -P embed_translations.cmake
cmake_minimum_required(VERSION 3.25)

# The text of the first element `tag` in `xml` from `from` on, into
# `result`; its end into `end` (-1 where there is none).
function(element xml tag from result end)
    string(SUBSTRING "${xml}" ${from} -1 rest)
    string(FIND "${rest}" "<${tag}" start)
    string(FIND "${rest}" "</${tag}>" stop)
    if(start EQUAL -1 OR stop LESS start)
        set(${end} -1 PARENT_SCOPE)
        return()
    endif()
    string(SUBSTRING "${rest}" ${start} -1 opened)
    string(FIND "${opened}" ">" openEnd)
    math(EXPR textStart "${start} + ${openEnd} + 1")
    math(EXPR textLength "${stop} - ${textStart}")
    string(SUBSTRING "${rest}" ${textStart} ${textLength} text)
    string(SUBSTRING "${rest}" ${start} ${openEnd} openTag)
    set(${result} "${text}" PARENT_SCOPE)
    set(${result}_tag "${openTag}" PARENT_SCOPE)
    string(LENGTH "</${tag}>" closeLength)
    math(EXPR after "${from} + ${stop} + ${closeLength}")
    set(${end} ${after} PARENT_SCOPE)
endfunction()

# XML's text as written: the five entities replaced, "&amp;" last.
function(unescaped text result)
    if(text MATCHES "&#")
        message(FATAL_ERROR "${FILE}: write \"${text}\" without character references")
    endif()
    string(REPLACE "&lt;" "<" text "${text}")
    string(REPLACE "&gt;" ">" text "${text}")
    string(REPLACE "&quot;" "\"" text "${text}")
    string(REPLACE "&apos;" "'" text "${text}")
    string(REPLACE "&amp;" "&" text "${text}")
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

# A C++ string literal that holds `text` as it is.
function(literal text result)
    if(text MATCHES "\\)orbivast_ts\"")
        message(FATAL_ERROR "${FILE}: a text holds the end mark of the literal it is put in")
    endif()
    set(${result} "R\"orbivast_ts(${text})orbivast_ts\"" PARENT_SCOPE)
endfunction()

set(tables "")
set(files "")
foreach(FILE IN LISTS FILES)
    get_filename_component(name "${FILE}" NAME_WE)
    string(REGEX REPLACE "^orbivast_" "" code "${name}")
    string(MAKE_C_IDENTIFIER "k_${code}" table)
    file(READ "${FILE}" xml)
    set(rows "")
    set(at 0)
    while(TRUE)
        element("${xml}" context ${at} context at)
        if(at EQUAL -1)
            break()
        endif()
        element("${context}" name 0 contextName inContext)
        if(NOT contextName IN_LIST CONTEXTS)
            continue()
        endif()
        while(TRUE)
            element("${context}" message ${inContext} message inContext)
            if(inContext EQUAL -1)
                break()
            endif()
            element("${message}" source 0 source afterSource)
            element("${message}" translation 0 translation afterTranslation)
            if(afterSource EQUAL -1 OR afterTranslation EQUAL -1 OR translation STREQUAL ""
               OR translation_tag MATCHES "vanished|obsolete")
                continue()
            endif()
            unescaped("${source}" source)
            unescaped("${translation}" translation)
            literal("${source}" german)
            literal("${translation}" translated)
            string(APPEND rows "    {\"${contextName}\", ${german},\n     ${translated}},\n")
        endwhile()
    endwhile()
    string(APPEND tables "constexpr Translation ${table}[] = {\n${rows}};\n\n")
    string(APPEND files "        {\"${code}\", ${table}},\n")
endforeach()

file(WRITE "${OUTPUT}.new" "// Written by the build from resources/translations; not to be edited.
#include \"commands/translations.h\"

namespace orbivast {

namespace {

${tables}}  // namespace

const std::vector<TranslationFile>& BuiltInTranslationFiles() {
    static const std::vector<TranslationFile> files{
${files}    };
    return files;
}

}  // namespace orbivast
")
# Only a changed text is compiled again.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
