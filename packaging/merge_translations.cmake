# The menu entry and the metainfo in every language of po/, as gettext merges them:
#   cmake -DMSGFMT=... -DMSGGREP=... -DPO_DIR=po -DWORK=DIR -DDESKTOP_TEMPLATE=... -DDESKTOP=...
#         -DMETAINFO_TEMPLATE=... -DMETAINFO=... -P merge_translations.cmake
# Their texts come into the catalogues with the context "menu and software centre"
# (tools/catalogues.sh), which keeps them apart from the game's own words; msgfmt looks a desktop
# entry's texts up without a context, so WORK gets each language's texts of that context without
# it, and the LINGUAS file msgfmt reads the languages from.
set(context "menu and software centre")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(GLOB catalogues "${PO_DIR}/*.po")
set(languages "")
foreach(po IN LISTS catalogues)
  get_filename_component(code "${po}" NAME_WE)
  execute_process(COMMAND "${MSGGREP}" --msgctxt --fixed-strings --regexp=${context} "${po}"
                  OUTPUT_VARIABLE texts COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\nmsgctxt \"${context}\"\n" "\n" texts "${texts}")
  file(WRITE "${WORK}/${code}.po" "${texts}")
  string(APPEND languages "${code}\n")
endforeach()
file(WRITE "${WORK}/LINGUAS" "${languages}")

execute_process(COMMAND "${MSGFMT}" --desktop "--template=${DESKTOP_TEMPLATE}" -d "${WORK}" -o "${DESKTOP}"
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${MSGFMT}" --xml "--template=${METAINFO_TEMPLATE}" -d "${WORK}" -o "${METAINFO}"
                COMMAND_ERROR_IS_FATAL ANY)
