#!/bin/sh
# Checks that the folders of src/ include each other in one direction only: a file may
# include headers of its own folder and of folders below it in this order, never above.
#   platform  the platform interface, the host DOS layer, PNG and text-screen helpers
#   filesys   drives, directories and file names (FILEFUNC)
#   level     the level, its file codec and its editing state
#   screen    frame buffer, drawing, pictures, text, data-file loading
#   ui        menus, dialogs, the file browser, keys, statistics, help, quitting
#   editor    start-up, the editing loop, view, fill tools, pickers
#   backend   the SDL2 window and the replay script
#   app       the programs' main functions (app/, and quortool in tools/quortool)
# Prints every include that goes the wrong way and fails when there is one.
cd "$(dirname "$0")/.." || exit 2
order="platform filesys level screen ui editor backend app"

rank() {
    i=0
    for name in $order; do
        [ "$name" = "$1" ] && { echo $i; return; }
        i=$((i + 1))
    done
    echo -1
}

bad=0
for file in $(find src app tools/quortool -name '*.cpp' -o -name '*.h' | sort); do
    case $file in
        src/*) own=$(echo "$file" | cut -d/ -f2) ;;
        *) own=app ;;
    esac
    own_rank=$(rank "$own")
    if [ "$own_rank" -lt 0 ]; then
        echo "$file: folder $own has no place in the layer order"
        bad=1
        continue
    fi
    for target in $(sed -n 's/^#include "\([a-z]*\)\/.*/\1/p' "$file" | sort -u); do
        target_rank=$(rank "$target")
        [ "$target_rank" -lt 0 ] && continue # a header beside the file, such as ../mkdat
        if [ "$target_rank" -gt "$own_rank" ]; then
            grep -n "^#include \"$target/" "$file" | sed "s|^|$file:|; s|\$| ($own may not include $target)|"
            bad=1
        fi
    done
done
[ $bad = 0 ] && echo "layers: every include points down"
exit $bad
