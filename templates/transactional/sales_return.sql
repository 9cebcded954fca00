-- ============================================================================
-- SALES RETURN TABLE TEMPLATE (Master-Detail)
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Retur penjualan (Sales Return) atas faktur: header berisi
--              faktur asal, gudang penerima, alasan retur, cara penyelesaian
--              (credit note, refund atau barang pengganti) dan nilai retur;
--              item berisi produk, qty, harga neto dan kondisi barang yang
--              kembali.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel sales_return dan
--              sales_return_item dan diam-diam menghapus foreign key (dan
--              view) tabel lain yang merujuk ke keduanya: di katalog ini tidak
--              ada, tetapi tabel Anda sendiri bisa saja. Di database berisi
--              data, jangan jalankan ulang skrip ini; ubah tabel dengan ALTER
--              TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master warehouse, product dan uom serta template
-- sales_invoice harus sudah ada sebelum script ini dijalankan; sales_return
-- dibuat sebelum sales_return_item. Urutan insert: header sales_return lebih
-- dulu, lalu barisnya.
--
-- Menghapus sales_return ikut menghapus semua itemnya (CASCADE); itu hanya
-- boleh terjadi selama draft. Faktur, gudang, produk dan satuan yang sudah
-- dipakai retur tidak bisa dihapus (RESTRICT). Customer tidak disimpan di
-- sini: customer diambil lewat sales_invoice.customer_id, sehingga retur
-- selalu merujuk ke faktur yang benar-benar pernah ditagih ke customer itu.
--
-- Relasi sales_return:
--   sales_invoice_id → sales_invoice.sales_invoice_id (RESTRICT, NOT NULL)
--   warehouse_id → warehouse.warehouse_id (RESTRICT, NOT NULL)
--
-- Relasi sales_return_item:
--   sales_return_id → sales_return.sales_return_id (CASCADE, NOT NULL)
--   product_id → product.product_id (RESTRICT, NOT NULL)
--   uom_id → uom.uom_id (RESTRICT, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS sales_return_item CASCADE;
DROP TABLE IF EXISTS sales_return CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: sales_return (HEADER)
-- Description: Header retur penjualan atas satu faktur
-- ----------------------------------------------------------------------------
CREATE TABLE sales_return (
    sales_return_id   VARCHAR(36) PRIMARY KEY,
    return_number     VARCHAR(20) NOT NULL,
    return_date       DATE NOT NULL DEFAULT CURRENT_DATE,
    sales_invoice_id  VARCHAR(36) NOT NULL,
    warehouse_id      VARCHAR(36) NOT NULL,
    return_reason     VARCHAR(20) NOT NULL,
    settlement_method VARCHAR(20) NOT NULL DEFAULT 'credit_note',
    subtotal          NUMERIC(15,2) NOT NULL DEFAULT 0,
    tax_amount        NUMERIC(15,2) NOT NULL DEFAULT 0,
    total_amount      NUMERIC(15,2) NOT NULL DEFAULT 0,
    status            VARCHAR(20) NOT NULL DEFAULT 'draft',
    notes             VARCHAR(255),
    created_at        TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by        VARCHAR(70),
    updated_at        TIMESTAMP,
    updated_by        VARCHAR(70),

    CONSTRAINT uq_sales_return_number UNIQUE (return_number),
    CONSTRAINT chk_sales_return_return_reason CHECK (return_reason IN ('damaged', 'defective', 'wrong_item', 'expired', 'other')),
    CONSTRAINT chk_sales_return_settlement_method CHECK (settlement_method IN ('credit_note', 'refund', 'replacement')),
    CONSTRAINT chk_sales_return_total_amount CHECK (total_amount >= 0),
    CONSTRAINT chk_sales_return_status CHECK (status IN ('draft', 'approved', 'received', 'completed', 'cancelled')),

    CONSTRAINT fk_sales_return_sales_invoice FOREIGN KEY (sales_invoice_id)
        REFERENCES sales_invoice(sales_invoice_id) ON DELETE RESTRICT,
    CONSTRAINT fk_sales_return_warehouse FOREIGN KEY (warehouse_id)
        REFERENCES warehouse(warehouse_id) ON DELETE RESTRICT
);

CREATE INDEX idx_sales_return_sales_invoice ON sales_return(sales_invoice_id);
CREATE INDEX idx_sales_return_warehouse ON sales_return(warehouse_id);
CREATE INDEX idx_sales_return_date ON sales_return(return_date);
CREATE INDEX idx_sales_return_status ON sales_return(status);

-- ----------------------------------------------------------------------------
-- Table: sales_return_item (DETAIL)
-- Description: Barang yang dikembalikan customer dalam satu retur
-- ----------------------------------------------------------------------------
CREATE TABLE sales_return_item (
    sales_return_item_id VARCHAR(36) PRIMARY KEY,
    sales_return_id      VARCHAR(36) NOT NULL,
    line_no              INTEGER NOT NULL,
    product_id           VARCHAR(36) NOT NULL,
    quantity             NUMERIC(15,2) NOT NULL,
    uom_id               VARCHAR(36) NOT NULL,
    conversion_factor    NUMERIC(15,4) NOT NULL DEFAULT 1,
    unit_price           NUMERIC(15,2) NOT NULL DEFAULT 0,
    line_total           NUMERIC(15,2) NOT NULL DEFAULT 0,
    item_condition       VARCHAR(20) NOT NULL DEFAULT 'good',
    notes                VARCHAR(255),
    created_at           TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by           VARCHAR(70),
    updated_at           TIMESTAMP,
    updated_by           VARCHAR(70),

    CONSTRAINT uq_sales_return_item_line UNIQUE (sales_return_id, line_no),
    CONSTRAINT chk_sales_return_item_line_no CHECK (line_no > 0),
    CONSTRAINT chk_sales_return_item_quantity CHECK (quantity > 0),
    CONSTRAINT chk_sales_return_item_conversion_factor CHECK (conversion_factor > 0),
    CONSTRAINT chk_sales_return_item_item_condition CHECK (item_condition IN ('good', 'damaged')),

    CONSTRAINT fk_sales_return_item_header FOREIGN KEY (sales_return_id)
        REFERENCES sales_return(sales_return_id) ON DELETE CASCADE,
    CONSTRAINT fk_sales_return_item_product FOREIGN KEY (product_id)
        REFERENCES product(product_id) ON DELETE RESTRICT,
    CONSTRAINT fk_sales_return_item_uom FOREIGN KEY (uom_id)
        REFERENCES uom(uom_id) ON DELETE RESTRICT
);

CREATE INDEX idx_sales_return_item_product ON sales_return_item(product_id);
CREATE INDEX idx_sales_return_item_uom ON sales_return_item(uom_id);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama sales_return:
--   return_number     : nomor retur, format SRT-YYYYMM-NNNN, unik; dipakai
--                       juga sebagai nomor otorisasi retur (RMA) untuk
--                       customer
--   sales_invoice_id  : faktur asal barang; satu retur hanya untuk satu faktur
--   warehouse_id      : gudang yang menerima barang kembali
--   return_reason     : damaged (rusak di perjalanan), defective (cacat
--                       produksi), wrong_item (salah kirim), expired
--                       (kedaluwarsa), other
--   settlement_method : credit_note (mengurangi tagihan), refund (uang
--                       kembali) atau replacement (barang pengganti, tanpa
--                       uang)
--   subtotal          : jumlah line_total semua item
--   tax_amount        : PPN atas subtotal dengan kode pajak faktur asal
--                       (PPN12: 12% x DPP 11/12, sama dengan 11% subtotal)
--   total_amount      : subtotal + tax_amount; nilai credit note atau refund
--
-- Penjelasan kolom utama sales_return_item:
--   quantity, uom_id  : jumlah dan satuan yang dikembalikan, dalam satuan
--                       faktur
--   conversion_factor : isi satu uom_id dalam satuan dasar produk (BOX pulpen =
--                       12), disalin dari konversi produk saat baris dibuat;
--                       stok bertambah quantity x conversion_factor untuk baris
--                       good
--   unit_price        : harga neto per satuan di faktur asal: sesudah diskon
--                       baris dan bagian diskon header, sebelum PPN
--   line_total        : quantity x unit_price
--   item_condition    : good (layak jual, masuk stok lagi) atau damaged (masuk
--                       area karantina, tidak menambah stok jual)
--
-- Status workflow (header):
--   draft     → dicatat dari keluhan customer; item dan qty masih boleh diubah
--   approved  → disetujui sales/finance; customer boleh mengirim barang
--               kembali
--   received  → barang diterima dan diperiksa gudang; stok bertambah untuk
--               baris good
--   completed → penyelesaian selesai: credit note dibukukan ke faktur, refund
--               dibayar, atau barang pengganti dikirim
--   cancelled → dibatalkan sebelum barang diterima
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   sales_invoice : INV-202605-0001, INV-202605-0002, INV-202605-0003 (dari
--                   template sales_invoice)
--   warehouse     : WH-JKT-01, WH-SBY-01
--   product       : SKU-ATK-0001, SKU-ELK-0001, SKU-ELK-0002, SKU-MKN-0001
--   uom           : PCS, BOX
--
-- Tabel referensi contoh data (sales_return):
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +-----------------+-------------+-----------------+-----------+---------------+-------------------+-----------+------------+--------------+-----------+
-- | return_number   | return_date | sales_invoice   | warehouse | return_reason | settlement_method | subtotal  | tax_amount | total_amount | status    |
-- +-----------------+-------------+-----------------+-----------+---------------+-------------------+-----------+------------+--------------+-----------+
-- | SRT-202605-0001 | 2026-05-12  | INV-202605-0001 | WH-JKT-01 | defective     | replacement       | 333000.00 |   36630.00 |    369630.00 | completed |
-- | SRT-202605-0002 | 2026-05-20  | INV-202605-0002 | WH-SBY-01 | damaged       | credit_note       | 390000.00 |   42900.00 |    432900.00 | completed |
-- | SRT-202605-0003 | 2026-05-21  | INV-202605-0003 | WH-JKT-01 | wrong_item    | credit_note       | 210000.00 |   23100.00 |    233100.00 | received  |
-- | SRT-202605-0004 | 2026-05-25  | INV-202605-0001 | WH-JKT-01 | damaged       | refund            | 237500.00 |   26125.00 |    263625.00 | approved  |
-- +-----------------+-------------+-----------------+-----------+---------------+-------------------+-----------+------------+--------------+-----------+
--
-- Tabel referensi contoh data (sales_return_item):
--
-- +-----------------+---------+--------------+----------+-----+------------+------------+----------------+
-- | sales_return    | line_no | product      | quantity | uom | unit_price | line_total | item_condition |
-- +-----------------+---------+--------------+----------+-----+------------+------------+----------------+
-- | SRT-202605-0001 |       1 | SKU-ELK-0001 |     2.00 | PCS |  166500.00 |  333000.00 | damaged        |
-- | SRT-202605-0002 |       1 | SKU-MKN-0001 |     6.00 | PCS |   65000.00 |  390000.00 | damaged        |
-- | SRT-202605-0003 |       1 | SKU-ELK-0002 |     1.00 | PCS |  210000.00 |  210000.00 | good           |
-- | SRT-202605-0004 |       1 | SKU-ATK-0001 |     1.00 | BOX |  237500.00 |  237500.00 | damaged        |
-- +-----------------+---------+--------------+----------+-----+------------+------------+----------------+
--
-- Semua baris memakai conversion_factor 1.0000: satuan retur sama dengan
-- satuan dasar produknya (BOX untuk kertas, PCS untuk yang lain).
--
-- Harga neto: SKU-ELK-0001 di INV-202605-0001 = 185000.00 - 10% = 166500.00;
-- SKU-ATK-0001 = 250000.00 - 5% = 237500.00. SKU-ELK-0002 di INV-202605-0003
-- = 2100000.00 / 10 PCS = 210000.00, karena diskon header ikut dibagi ke
-- baris. DPP SRT-202605-0001 = 333000.00 x 11 / 12 = 305250.00 dan PPN 12% =
-- 36630.00.
--
-- Alur dokumen: SRT-202605-0001 diselesaikan dengan barang pengganti yang
-- dikirim lewat surat jalan baru atas SO-202605-0001; SRT-202605-0002 menjadi
-- credit note 432900.00 yang tercatat di sales_invoice.credit_amount
-- INV-202605-0002. SRT-202605-0004 atas faktur yang sudah lunas, karena itu
-- diselesaikan dengan refund.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. subtotal, tax_amount dan total_amount adalah nilai turunan dari item;
--    hitung ulang di aplikasi setiap kali item berubah, dengan tarif PPN
--    faktur asal.
-- 2. Jumlah qty retur per produk tidak boleh melebihi qty di faktur asal
--    dikurangi retur sebelumnya; aturan lintas tabel ini divalidasi di
--    aplikasi.
-- 3. Stok bertambah saat status received, hanya untuk baris item_condition =
--    good; barang damaged dipindah ke gudang atau area karantina (di contoh
--    master warehouse: WH-JKT-09 Gudang Karantina Jakarta) dan dimusnahkan
--    lewat stock_outbound.
-- 4. Saat completed dengan credit_note, aplikasi menambah
--    sales_invoice.credit_amount faktur asal dan membuat jurnal: debit 4-2000
--    Retur Penjualan dan 2-1200 PPN Keluaran, kredit 1-1300 Piutang Usaha.
-- 5. Hapus sales_return hanya selama draft; item ikut terhapus karena
--    fk_sales_return_item_header memakai ON DELETE CASCADE. Setelah approved,
--    batalkan dengan status cancelled.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
