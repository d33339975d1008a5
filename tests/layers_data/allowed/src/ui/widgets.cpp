// keys and widgets call each other: a circle inside one folder.
int ReadKey(int depth);

int DrawWidget(int depth) {
    return depth > 0 ? ReadKey(depth - 1) : 0;
}
