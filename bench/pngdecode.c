/* What a PNG costs to read and nothing more: libpng decodes the file's
 * pixels into one buffer, row by row as the file holds them, and the
 * program ends. The yardstick for the tool's picture import. */
#include <png.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: pngdecode FILE.png\n");
        return 2;
    }
    FILE* file = fopen(argv[1], "rb");
    if (file == NULL) {
        perror(argv[1]);
        return 1;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, NULL, NULL, NULL);
    png_infop info = png == NULL ? NULL : png_create_info_struct(png);
    if (info == NULL || setjmp(png_jmpbuf(png))) {
        fprintf(stderr, "%s: not a readable PNG\n", argv[1]);
        return 1;
    }
    png_init_io(png, file);
    png_read_info(png, info);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const size_t rowbytes = png_get_rowbytes(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    png_bytep pixels = malloc(rowbytes * height);
    png_bytepp rows = malloc(sizeof(png_bytep) * height);
    if (pixels == NULL || rows == NULL) {
        fprintf(stderr, "out of memory\n");
        return 1;
    }
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = pixels + y * rowbytes;
    png_read_image(png, rows);
    png_read_end(png, info);
    png_destroy_read_struct(&png, &info, NULL);
    fclose(file);
    free(rows);
    free(pixels);
    return 0;
}
